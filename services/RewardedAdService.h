#pragma once
// The game's one rewarded ad unit: loads, shows and reloads ads, silences the game while one is
// on screen, and turns the SDK's callbacks into the unit's callbacks on the main thread.
#include <memory>
#include <string>

#include "services/BaseAdUnit.h"

namespace engine {
class RewardedAd;
}

namespace ramparion {

class RewardedAdService : public BaseAdUnit {
  public:
    // The build setting holding the rewarded ad unit identifier.
    static constexpr const char* AdUnitIdSetting = "rewarded_ad_unit_id";

    RewardedAdService();
    ~RewardedAdService() override;

    bool IsEarnedReward = false;
    // The switches the player had when the ad opened.
    bool tmpMusic = true;
    bool tmpSoundFx = true;

    bool IsAdLoaded() const override;
    void LoadAd() override;
    void ShowAd() override;

    const std::string& adUnitId() const { return _adUnitId; }

  private:
    void RegisterEventHandlers(const std::shared_ptr<engine::RewardedAd>& ad);
    void OnOpened();
    void OnClosed();
    void OnShowFailed();

    std::string _adUnitId;
    std::shared_ptr<engine::RewardedAd> _rewardedAd;
};

}  // namespace ramparion
