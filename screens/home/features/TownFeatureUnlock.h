#pragma once
// Keeps the town/castle switch hidden below the town configuration's "Town_RequiredPlayerLevel".
// Reached during a battle it only records the unlock: the battle view keeps the switch hidden and
// the home screen shows it when the battle ends.
#include "framework/features/FeatureUnlock.h"

namespace ramparion {

class TownFeatureUnlock : public FeatureUnlock {
  public:
    static constexpr const char* kLevelKey = "Town_RequiredPlayerLevel";

    void OnPlayerLevelUp(int32_t prevLevel, int32_t level) override;

  protected:
    void Awake() override;
};

}  // namespace ramparion
