#pragma once
// The game's entry to rewarded ads: initialises the ads SDK once consent allows it and shows a
// rewarded video for the ad-reward popups.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "framework/Singleton.h"
#include "services/RewardedAdService.h"

namespace ramparion {

class GoogleAdsManager : public Singleton<GoogleAdsManager> {
  public:
    static constexpr const char* NotReadyText = "Advertisement is not ready yet.";

    RewardedAdService& rewardedAdService() { return *rewardedAdService_; }
    bool Initialized() const { return initialized_; }
    engine::Event<> OnBannerAdLoaded;

    void Init();
    void LoadAdsFirtTime();
    // `onAdClosed(earned)` follows the ad's close; without a loaded ad the player sees the
    // not-ready alert, a new load starts, and `onAdClosed` is never called.
    void ShowRewardVideo(std::function<void(bool)> onAdClosed);
    void ShowInterstitialAd() {}

  private:
    friend Singleton<GoogleAdsManager>;
    GoogleAdsManager();

    std::unique_ptr<RewardedAdService> rewardedAdService_;
    bool initialized_ = false;
};

}  // namespace ramparion
