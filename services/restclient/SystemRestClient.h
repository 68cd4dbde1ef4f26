#pragma once
// Client of the game server's system paths. The error report never blocks clicks.
#include "services/restclient/MardunBaseRestClient.h"

namespace ramparion::RestClient {

class SystemRestClient : public MardunBaseRestClient {
  public:
    static constexpr const char* URL_CHECK_UPDATE = "api/v1.0/system/check_update";

    SystemRestClient() { TimeoutShowPopupWaitingConn = 4; }

    std::vector<std::string> GetURLIgnoreToPreventClickUntilResponseConn() const override {
        return {URL_REPORT_CLIENT_BUG};
    }
};

}  // namespace ramparion::RestClient
