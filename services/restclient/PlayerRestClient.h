#pragma once
// Client of the game server's player-data paths. "No backup" and "no rank" are ordinary
// answers there, so they show no message.
#include "services/restclient/MardunBaseRestClient.h"

namespace ramparion::RestClient {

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

    PlayerRestClient() { TimeoutShowPopupWaitingConn = 4; }

    std::vector<Define::ErrorCode> GetErrorCodeIgnoreToAlertOnUI() const override {
        return {Define::ErrorCode::Assets_NoBackupFound, Define::ErrorCode::Assets_NoRankFound};
    }
    std::vector<Define::ErrorCode> GetErrorCodeIgnoreToReportServerBug() const override {
        return {Define::ErrorCode::Assets_NoBackupFound, Define::ErrorCode::Assets_NoRankFound};
    }
};

}  // namespace ramparion::RestClient
