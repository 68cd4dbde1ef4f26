#pragma once
// Keeps the player-skill button hidden below the player level of the game configuration's
// "SkillPoint_RequiredPlayerLevelToUnlock".
#include "framework/features/FeatureUnlock.h"

namespace ramparion {

class PlayerSkillFeatureUnlock : public FeatureUnlock {
  public:
    static constexpr const char* kLevelKey = "SkillPoint_RequiredPlayerLevelToUnlock";

  protected:
    void Awake() override;
};

}  // namespace ramparion
