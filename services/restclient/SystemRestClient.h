#pragma once
// Client of the game server's system paths. The error report never blocks clicks.
#include "framework/IClientBugReporter.h"
#include "services/restclient/MardunBaseRestClient.h"
#include "services/restclient/ResponseRecords.h"

namespace ramparion::RestClient {

namespace Res = ::ramparion::Response;

class SystemRestClient : public MardunBaseRestClient, public IClientBugReporter {
  public:
    static constexpr const char* URL_CHECK_UPDATE = "api/v1.0/system/check_update";

    SystemRestClient() { TimeoutShowPopupWaitingConn = 4; }

    engine::Task<Response<Res::AppUpdate>> CheckUpdate();
    // Silent: one try, no overlays, no reactions to any status.
    engine::Task<Response<Res::VoidResponse>> SendClientBug(std::string logType,
                                                            std::string condition,
                                                            std::string stackTrace);
    engine::Task<void> ReportClientBug(const std::string& logType, const std::string& condition,
                                       const std::string& stackTrace) override;

    // "android" and "ios" on those platforms; this build runs on neither.
    static std::string ClientOs();

    std::vector<std::string> GetURLIgnoreToPreventClickUntilResponseConn() const override {
        return {URL_REPORT_CLIENT_BUG};
    }
};

}  // namespace ramparion::RestClient
