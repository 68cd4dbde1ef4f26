/*
 * Builds the account requests, sends them through the base client's HttpGet and HttpPost and
 * writes the useful part of a 200 answer into GD_Account. The token stored here is the one
 * GetRequestHeaders puts on later requests, so registering, renewing or switching changes who the
 * next call speaks for. Error statuses have had their popup or reload before the awaited call
 * returns; the methods pass the whole response on so that callers can still read the status and
 * error.
 */
#include "services/restclient/AccountRestClient.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "services/restclient/Request.h"
#include "state/GD_Account.h"
#include "state/GD_Common.h"

namespace ramparion::RestClient {
namespace {

// Order and repeated keys are kept; a login without metadata gives an empty list.
std::vector<Request::MetaData> MetaDataOf(const GameData::SDKLoginAccount& sdkAcc) {
    std::vector<Request::MetaData> list;
    list.reserve(sdkAcc.MetaData.size());
    for (const GameData::MetaData& m : sdkAcc.MetaData) list.emplace_back(m.Key, m.Value);
    return list;
}

std::string ProviderName(Define::ExternalLoginProvider provider) {
    return std::string(ToString(provider));
}

// A 200 without a token leaves the stored one: an account without a token cannot sign in.
void KeepToken(const std::optional<Res::Account::TokenResponse>& data) {
    // Two tests, because a 200 with an empty or unreadable body has no record, while a record may
    // still lack its token.
    if (data && data->token) GD_Account::Instance().SetNSaveToDisk_Token(*data->token);
}

}  // namespace

std::string AccountRestClient::UtcOffset() {
    return GD_Common::FormatUTCOffset(engine::Clock::Current().StandardOffset());
}

engine::Task<Response<Res::RegisterUser>> AccountRestClient::RegisterUser() {
    Request::RegisterUser body;
    body.app_version = engine::ApplicationVersion();
    body.utc_offset = UtcOffset();
    auto res = co_await HttpPost<Res::RegisterUser>(URL_REGISTER_USER, RecordJson::Serialize(body));
    // Without a token the answer cannot be an account: the one held stays.
    if (res.HttpStatusCode == 200 && res.Data && res.Data->token) {
        GD_Account& account = GD_Account::Instance();
        account.Token = *res.Data->token;
        // A missing code becomes empty, so the former account's code does not stay beside the new
        // token.
        account.Code = res.Data->code.value_or(std::string());
        account.SaveToDisk();
    }
    co_return res;
}

engine::Task<Response<Res::Account::TokenResponse>> AccountRestClient::RenewToken() {
    // The empty body means that no content is sent; the account shows only in the Authorization
    // header.
    auto res = co_await HttpPost<Res::Account::TokenResponse>(UrlRenewToken, std::string());
    if (res.HttpStatusCode == 200) KeepToken(res.Data);
    co_return res;
}

engine::Task<Response<Res::Account::TokenResponse>> AccountRestClient::ForceRenewToken() {
    Request::ForceRenewToken body;
    body.app_version = engine::ApplicationVersion();
    auto res = co_await HttpPost<Res::Account::TokenResponse>(UrlForceRenewToken,
                                                              RecordJson::Serialize(body));
    if (res.HttpStatusCode == 200) KeepToken(res.Data);
    co_return res;
}

engine::Task<Response<Res::Account::AccInfo>> AccountRestClient::GetAccount() {
    auto res = co_await HttpGet<Res::Account::AccInfo>(UrlGetAccountInfo);
    if (res.HttpStatusCode == 200 && res.Data) {
        GD_Account& account = GD_Account::Instance();
        account.Code = res.Data->code.value_or(std::string());
        // Built aside and then moved in whole, so a login that the server no longer lists
        // disappears locally too.
        std::vector<GameData::AccLinked> linked;
        for (const auto& bound : res.Data->bound) {
            GameData::AccLinked acc;
            acc.Provider = bound.provider;
            acc.Name = bound.name.value_or(std::string());
            acc.Email = bound.email.value_or(std::string());
            acc.ExternalUserId = bound.external_user_id.value_or(std::string());
            linked.push_back(std::move(acc));
        }
        account.LinkedAccounts = std::move(linked);
        account.SaveToDisk();
    }
    co_return res;
}

// Changes nothing in GD_Account, even on a 200: LinkedAccounts shows the new login only after
// GetAccount. The login is taken by value, so the coroutine holds its own copy.
engine::Task<Response<Res::LinkAccount>> AccountRestClient::LinkAccount(
    GameData::SDKLoginAccount sdkAcc) {
    Request::LinkAccount body;
    body.provider = ProviderName(sdkAcc.Provider);
    body.meta_data = MetaDataOf(sdkAcc);
    co_return co_await HttpPost<Res::LinkAccount>(URL_LINK_ACCOUNT, RecordJson::Serialize(body));
}

engine::Task<Response<Res::Account::TokenResponse>> AccountRestClient::SwitchUser(
    GameData::SDKLoginAccount sdkAcc) {
    Request::SwitchUser body;
    body.meta_data = MetaDataOf(sdkAcc);
    body.provider = ProviderName(sdkAcc.Provider);
    auto res = co_await HttpPost<Res::Account::TokenResponse>(URL_SWITCH_USER,
                                                              RecordJson::Serialize(body));
    // Code and LinkedAccounts are not touched here; GetAccount fetches those of the account now
    // signed in.
    if (res.HttpStatusCode == 200) KeepToken(res.Data);
    co_return res;
}

}  // namespace ramparion::RestClient
