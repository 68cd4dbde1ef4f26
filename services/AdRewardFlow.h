#pragma once
// What the ad-reward popups share: whether the player bought ad removal, granting one reward, and
// the got-reward popup that announces it.
#include <vector>

#include "state/records/Resource.h"

namespace ramparion {

class AdRewardFlow {
  public:
    // Real seconds an ad-free reward waits, so the tap still reads as a watch.
    static constexpr float kAdFreeDelaySeconds = 0.5f;

    static bool AdRemoved();
    // Adds the reward to the inventory; a negative total becomes 0.
    static void Grant(const GameData::Resource& reward);
    // "PopupGotReward.prefab" with the rewards; the sound plays when asked.
    static void ShowGotReward(const std::vector<GameData::Resource>& rewards, bool playSound);
};

}  // namespace ramparion
