#pragma once
// Client of the game server's account paths. A link refused with 1107 shows no message: the
// caller reads the code.
#include "services/restclient/MardunBaseRestClient.h"
#include "services/restclient/ResponseRecords.h"
#include "state/records/SDKLoginAccount.h"

namespace ramparion::RestClient {

namespace Res = ::ramparion::Response;

class AccountRestClient : public MardunBaseRestClient {
  public:
    static constexpr const char* URL_REGISTER_USER = "api/v1.0/account/register_user";
    static constexpr const char* UrlRenewToken = "api/v1.0/account/renew_token";
    static constexpr const char* UrlForceRenewToken = "api/v1.0/account/force_renew_token";
    static constexpr const char* UrlGetAccountInfo = "api/v1.0/account/get_account";
    static constexpr const char* URL_LINK_ACCOUNT = "api/v1.0/account/link_account";
    static constexpr const char* URL_SWITCH_USER = "api/v1.0/account/switch_user";

    AccountRestClient() { TimeoutShowPopupWaitingConn = 4; }

    // Each makes its body, takes the base road once and applies its 200-step to GD_Account
    // only when the answer carries a record.
    engine::Task<Response<Res::RegisterUser>> RegisterUser();
    engine::Task<Response<Res::Account::TokenResponse>> RenewToken();
    engine::Task<Response<Res::Account::TokenResponse>> ForceRenewToken();
    // Replaces the code and the linked logins (an answer without "bound" counts as none) and
    // saves; the token stays.
    engine::Task<Response<Res::Account::AccInfo>> GetAccount();
    engine::Task<Response<Res::LinkAccount>> LinkAccount(GameData::SDKLoginAccount sdkAcc);
    // Replaces only the token.
    engine::Task<Response<Res::Account::TokenResponse>> SwitchUser(
        GameData::SDKLoginAccount sdkAcc);

    // "UTC+05:30": the device's standard offset, daylight saving left out.
    static std::string UtcOffset();

    std::vector<Define::ErrorCode> GetErrorCodeIgnoreToAlertOnUI() const override {
        return {Define::ErrorCode::Account_AccountLinkedToOtherUser};
    }
    std::vector<Define::ErrorCode> GetErrorCodeIgnoreToReportServerBug() const override {
        return {Define::ErrorCode::Account_AccountLinkedToOtherUser};
    }
};

}  // namespace ramparion::RestClient
