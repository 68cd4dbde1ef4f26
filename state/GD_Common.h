#pragma once
// The state of the running app: first pass of the start-up, app versions now and at the previous
// start, real internet reachability, device language, region and UTC offset, the rate-app answers
// and whether the app is quitting. The framework reads the last through IApplicationState.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "engine/core/TimeSpan.h"
#include "framework/IApplicationState.h"
#include "state/AppVersion.h"
#include "state/BaseGD_LocalData.h"

namespace ramparion {

class GD_Common : public BaseGD_LocalData<GD_Common> {
    friend Singleton<GD_Common>;

  public:
    // The setting holding the address the connectivity check requests.
    static constexpr const char* ProbeUrlSetting = "connectivity_probe_url";

    ~GD_Common() override;

    bool IsFirstOpenApp = true;
    bool IsDummyAssetLoaded = false;
    int32_t CountClickCancelRateApp = 0;
    bool IsClickOKRateApp = false;
    bool IsApplicationQuitting = false;
    bool HaveInternetConnect = false;
    int32_t dynamicAds_CountBattle = 3;
    std::string DeviceRegion;
    std::string DeviceLanguage;
    // The zone's standard offset (no daylight saving), fixed when the object is made.
    std::string UTCOffset;
    std::optional<AppVersion> PrevAppVersion;
    AppVersion CurrentAppVersion = AppVersion::Parse("0.0");
    // How long the connectivity check waits for an answer.
    std::chrono::milliseconds ConnectivityTimeout{5000};

    // The rate-app answers of the game-setting row; without a row they stay as they are.
    void LoadFromDb() override;
    void UpdateIsClickOKRateApp(bool isClickOKRateApp);
    void IncreaseCountClickCancelRateApp();

    // Current from the app's version; previous from "app_version" when that holds a version
    // other than the current one. A stored text that is not a version counts as none.
    void GetAppVersion();
    void GetAppVersion(const std::string& appVersionText);
    void SetAppVersion();
    void SetAppVersion(const std::string& appVersionText);

    bool CanShowDynamicAds() const { return true; }
    void WatchedAds() { dynamicAds_CountBattle = 0; }
    void DynamicAds_IncreaseCountBattle() { dynamicAds_CountBattle += 1; }

    // False without network reachability (no request), else the probe's answer. Sets
    // HaveInternetConnect and ends on the main thread; never faulted.
    engine::Task<bool> CheckAutualHaveInternetConnect();
    // A GET of the probe address on a worker: true for an answer below 400 within the time-out,
    // false on any failure.
    engine::Task<bool> CheckInternetConnection();

    // "." is the decimal separator whatever the device's language; throws FormatException.
    static float ToFloatWoCulture(const std::string& text);
    // "UTC+05:45", "UTC-03:30", "UTC+00:00".
    static std::string FormatUTCOffset(engine::TimeSpan offset);

  private:
    GD_Common();

    class QuitState : public IApplicationState {
      public:
        explicit QuitState(const GD_Common& common) : common_(common) {}
        bool IsApplicationQuitting() const override;

      private:
        const GD_Common& common_;
    };
    QuitState quitState{*this};
};

}  // namespace ramparion
