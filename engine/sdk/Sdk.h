#pragma once
// The vendor SDK stand-ins of this process, made on first use in the data folder and scripted by
// its "sdk_stand_ins.json".
#include <memory>

#include "engine/sdk/AnalyticsSink.h"
#include "engine/sdk/CloudServices.h"
#include "engine/sdk/ConsentModule.h"
#include "engine/sdk/CrashReportSink.h"
#include "engine/sdk/DependencyCheck.h"
#include "engine/sdk/DevicePlugins.h"
#include "engine/sdk/InAppReview.h"
#include "engine/sdk/RemoteConfigStore.h"
#include "engine/sdk/RewardedAdsSdk.h"
#include "engine/sdk/SdkScript.h"
#include "engine/sdk/SharedPreferences.h"
#include "engine/sdk/SocialSdk.h"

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
    SharedPreferences& sharedPreferences() { return sharedPreferences_; }
    ConsentModule& consent() { return consent_; }
    DevicePlugins& devicePlugins() { return devicePlugins_; }
    RewardedAdsSdk& ads() { return ads_; }
    InAppReview& review() { return review_; }
    SocialSdk& social() { return social_; }
    CloudServices& cloud() { return cloud_; }

  private:
    explicit Sdk(SdkScript script);
    RemoteConfigStore remoteConfig_;
    AnalyticsSink analytics_;
    AnalyticsSink levelAnalytics_;
    CrashReportSink crashReports_;
    DependencyCheck dependencies_;
    SharedPreferences sharedPreferences_;
    ConsentModule consent_;
    DevicePlugins devicePlugins_;
    RewardedAdsSdk ads_;
    InAppReview review_;
    SocialSdk social_;
    CloudServices cloud_;
};

}  // namespace engine
