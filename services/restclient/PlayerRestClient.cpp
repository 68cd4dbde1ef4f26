/*
 * Sends the player's requests to the game server and copies chosen answers into the shared
 * GD_Player. A call serializes its body, awaits the base client's HttpGet or HttpPost and returns
 * the whole envelope, so callers still see status and error. Local state changes only after the
 * await, on status 200 with usable data. The token check goes another way, through the HTTP core
 * directly.
 */
#include "services/restclient/PlayerRestClient.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "framework/Helper.h"
#include "services/restclient/Request.h"
#include "services/restclient/RequestSignature.h"
#include "state/GD_Account.h"
#include "state/GD_Player.h"

namespace ramparion::RestClient {

engine::Task<Response<Res::VoidResponse>> PlayerRestClient::UpdatePlayerName(std::string newName) {
    Request::UpdateName body;
    // Copied rather than moved, because the same name is stored locally after the await. The
    // by-value parameter lives in the coroutine frame across the suspension.
    body.new_name = newName;
    auto res =
        co_await HttpPost<Res::VoidResponse>(URL_UPDATE_PLAYER_NAME, RecordJson::Serialize(body));
    if (res.HttpStatusCode == 200 && res.Data) GD_Player::Instance().UpdateName(newName);
    co_return res;
}

engine::Task<Response<Res::PlayerInfo>> PlayerRestClient::GetPlayerInfo() {
    // Only the id is applied below; player_name is left to the caller.
    auto res = co_await HttpGet<Res::PlayerInfo>(URL_GET_PLAYER_INFO);
    // An answer without an id (0) would re-key the player to a row no server knows.
    if (res.HttpStatusCode == 200 && res.Data && res.Data->player_id > 0)
        GD_Player::Instance().UpdateId(res.Data->player_id);
    co_return res;
}

std::string PlayerRestClient::BackupInfoPath(int32_t playerId) {
    std::string path = URL_GET_BACKUP_INFO;
    // Player 7 gives "...get_backup_info?player_id=7".
    if (playerId != 0) path += "?player_id=" + std::to_string(playerId);
    return path;
}

engine::Task<Response<Res::BackupInfo>> PlayerRestClient::GetBackupInfo(int32_t playerId) {
    co_return co_await HttpGet<Res::BackupInfo>(BackupInfoPath(playerId));
}

engine::Task<Response<Res::DownloadBackup>> PlayerRestClient::DownloadBackup() {
    co_return co_await HttpGet<Res::DownloadBackup>(URL_DOWNLOAD_BACKUP);
}

engine::Task<Response<Res::VoidResponse>> PlayerRestClient::UploadBackup(
    std::string base64Encrypt) {
    // Checked before the body is built, so a refusal costs no request and the caller gets an
    // ordinary envelope instead of an exception.
    const auto google = GD_Account::Instance().GetAccLinked(Define::ExternalLoginProvider::google);
    if (!google || google->ExternalUserId.empty()) {
        // The server files a backup under the Google login: without one it would be nobody's.
        Response<Res::VoidResponse> refused;
        refused.Error =
            ErrorResponse{0, kNoLinkedLoginType, 0, "Link a Google account to back up your game"};
        co_return refused;
    }
    Request::UploadBackup body;
    body.upload_source = Helper::GetDeviceUUID();
    // The provider prefix is part of the value: the external id 123 is sent as "google:123".
    body.external_user = "google:" + google->ExternalUserId;
    body.data = std::move(base64Encrypt);
    co_return co_await HttpPost<Res::VoidResponse>(URL_UPLOAD_BACKUP, RecordJson::Serialize(body));
}

engine::Task<Response<Res::TopPlayers>> PlayerRestClient::GetLbTopPlayers() {
    co_return co_await HttpGet<Res::TopPlayers>(URL_GET_LEADERBOARD_TOP_PLAYER);
}

engine::Task<Response<Res::RankWave>> PlayerRestClient::GetLbSelfPosition() {
    co_return co_await HttpGet<Res::RankWave>(URL_GET_LEADERBOARD_SELF);
}

engine::Task<Response<Res::RankWave>> PlayerRestClient::UpdateWave(int32_t wave) {
    // The id goes into the hash but not into the body. The wave signed here must equal the one
    // sent below: for salts a and b, id 7 and wave 12 the signed text is "a,b:7:12".
    const RequestSignature sig =
        RequestSignature::Sign({std::to_string(GD_Player::Instance().Id), std::to_string(wave)});
    Request::UpdateWave body;
    body.salt_indices = sig.salt_indices;
    body.magic_hash = sig.magic_hash;
    body.wave = wave;
    co_return co_await HttpPost<Res::RankWave>(URL_UPDATE_WAVE, RecordJson::Serialize(body));
}

engine::Task<Response<Res::ClaimUnusualReward>> PlayerRestClient::ClaimUnusualReward() {
    auto res = co_await HttpPost<Res::ClaimUnusualReward>(URL_CLAIM_UNUSUAL, std::string());
    // An answer without goods leaves a reward stored earlier as it was.
    if (res.HttpStatusCode == 200 && res.Data && !res.Data->goods.empty()) {
        GameData::UnusualReward reward;
        // The answer is copied, not moved from, since the caller receives it too.
        reward.Message = res.Data->message.value_or(std::string());
        for (const auto& good : res.Data->goods)
            reward.Resources.emplace_back(good.resource_id, static_cast<int64_t>(good.amount));
        // Replaces the stored reward as a whole; goods of two claims are not added up.
        GD_Player::Instance().UnusualReward = std::move(reward);
    }
    co_return res;
}

// Throws std::runtime_error when the configured base is refused, so a caller in a coroutine has to
// catch it, as DebugGoogleIdToken does.
std::string PlayerRestClient::DebugGoogleIdTokenUrl(const std::string& idToken) {
    std::string base = engine::Settings::Instance().GetString(kTokenInfoBaseSetting);
    if (!IsAllowedBaseUrl(base))
        throw std::runtime_error(
            "Setting token_info_base_address must be an https address ending with \"/\"");
    std::string url = base + URL_DEBUG_GOOGLE_ID_TOKEN;
    // Escaped, so a token cannot add to the query; a JWT has nothing to escape.
    url.replace(url.find("{0}"), 3, Helper::MyEscapeURL(idToken));
    return url;
}

engine::Task<std::optional<Res::GoogleDebugIdToken>> PlayerRestClient::DebugGoogleIdToken(
    std::string idToken) {
    // Declared outside the try block so that it outlives it and the request can use it.
    std::string url;
    try {
        url = DebugGoogleIdTokenUrl(idToken);
    } catch (const std::exception& e) {
        engine::Log::Error("Cannot ask about the sign-in token: {}", e.what());
        co_return std::nullopt;
    }
    RawResponse raw = co_await CoreRestClient::Instance().HttpGet(url, kTokenInfoTimeout);
    if (raw.HttpStatusCode != 200 || !raw.RawData) co_return std::nullopt;
    try {
        // A JSON null also ends as nullopt. Syntax errors and fields of the wrong type throw and
        // are caught below.
        co_return RecordJson::Parse<Res::GoogleDebugIdToken>(*raw.RawData);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

}  // namespace ramparion::RestClient
