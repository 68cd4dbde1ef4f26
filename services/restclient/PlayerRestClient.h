#pragma once
// Client of the game server's player-data paths. "No backup" and "no rank" are ordinary
// answers there, so they show no message.
#include <optional>

#include "services/restclient/MardunBaseRestClient.h"
#include "services/restclient/ResponseRecords.h"

namespace ramparion::RestClient {

namespace Res = ::ramparion::Response;

class PlayerRestClient : public MardunBaseRestClient {
  public:
    static constexpr const char* URL_UPDATE_PLAYER_NAME = "api/v1.0/asset/update_player_name";
    static constexpr const char* URL_GET_PLAYER_INFO = "api/v1.0/asset/get_player_info";
    static constexpr const char* URL_GET_BACKUP_INFO = "api/v1.0/asset/get_backup_info";
    static constexpr const char* URL_DOWNLOAD_BACKUP = "api/v1.0/asset/download_backup";
    static constexpr const char* URL_UPLOAD_BACKUP = "api/v1.0/asset/upload_backup";
    static constexpr const char* URL_GET_LEADERBOARD_TOP_PLAYER =
        "api/v1.0/asset/get_lb_top_players";
    static constexpr const char* URL_GET_LEADERBOARD_SELF = "api/v1.0/asset/get_lb_position";
    static constexpr const char* URL_UPDATE_WAVE = "api/v1.0/asset/update_wave";
    static constexpr const char* URL_CLAIM_UNUSUAL = "api/v1.0/asset/claim_unusual_reward";

    // Joined to the setting "token_info_base_address".
    static constexpr const char* URL_DEBUG_GOOGLE_ID_TOKEN = "tokeninfo?id_token={0}";
    static constexpr const char* kTokenInfoBaseSetting = "token_info_base_address";
    static constexpr int32_t kTokenInfoTimeout = 3;
    // The error type of an upload refused before anything was sent.
    static constexpr const char* kNoLinkedLoginType = "NoLinkedGoogleLogin";

    PlayerRestClient() { TimeoutShowPopupWaitingConn = 4; }

    // Stores the name locally on 200.
    engine::Task<Response<Res::VoidResponse>> UpdatePlayerName(std::string newName);
    // Re-keys the local player to the server's id on 200 when that id is above 0.
    engine::Task<Response<Res::PlayerInfo>> GetPlayerInfo();
    // No query for player 0.
    engine::Task<Response<Res::BackupInfo>> GetBackupInfo(int32_t playerId);
    engine::Task<Response<Res::DownloadBackup>> DownloadBackup();
    // Needs a linked Google login: without one the answer is status 0 with the error type
    // kNoLinkedLoginType, and nothing is sent.
    engine::Task<Response<Res::VoidResponse>> UploadBackup(std::string base64Encrypt);
    engine::Task<Response<Res::TopPlayers>> GetLbTopPlayers();
    engine::Task<Response<Res::RankWave>> GetLbSelfPosition();
    // Signed over the player's id and the wave.
    engine::Task<Response<Res::RankWave>> UpdateWave(int32_t wave);
    // A reward with goods is kept in GD_Player.UnusualReward for the home screen.
    engine::Task<Response<Res::ClaimUnusualReward>> ClaimUnusualReward();
    // Straight to the HTTP core: 3 s, no headers, no overlays, no retries. Nothing unless the
    // service answers 200 with the record (or when its address is not a valid setting).
    static engine::Task<std::optional<Res::GoogleDebugIdToken>> DebugGoogleIdToken(
        std::string idToken);
    // The token-information address for a token; the token is URL-escaped.
    static std::string DebugGoogleIdTokenUrl(const std::string& idToken);

    static std::string BackupInfoPath(int32_t playerId);

    std::vector<Define::ErrorCode> GetErrorCodeIgnoreToAlertOnUI() const override {
        return {Define::ErrorCode::Assets_NoBackupFound, Define::ErrorCode::Assets_NoRankFound};
    }
    std::vector<Define::ErrorCode> GetErrorCodeIgnoreToReportServerBug() const override {
        return {Define::ErrorCode::Assets_NoBackupFound, Define::ErrorCode::Assets_NoRankFound};
    }
};

}  // namespace ramparion::RestClient
