#pragma once
// The vendor SDK stand-ins of this process, made on first use in the data folder.
#include <memory>

#include "engine/sdk/AnalyticsSink.h"
#include "engine/sdk/CrashReportSink.h"
#include "engine/sdk/DependencyCheck.h"
#include "engine/sdk/RemoteConfigStore.h"

namespace engine {

class Sdk {
  public:
    static Sdk& Instance();
    // Test-only: the next Instance() makes fresh stand-ins (in the data folder of that moment).
    static void ResetForTest();

    RemoteConfigStore& remoteConfig() { return remoteConfig_; }
    AnalyticsSink& analytics() { return analytics_; }
    // The second analytics service, which takes the level events.
    AnalyticsSink& levelAnalytics() { return levelAnalytics_; }
    CrashReportSink& crashReports() { return crashReports_; }
    DependencyCheck& dependencies() { return dependencies_; }

  private:
    Sdk();
    RemoteConfigStore remoteConfig_;
    AnalyticsSink analytics_;
    AnalyticsSink levelAnalytics_;
    CrashReportSink crashReports_;
    DependencyCheck dependencies_;
};

}  // namespace engine
