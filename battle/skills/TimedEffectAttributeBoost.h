#pragma once
// An attribute-boost effect that expires a duration of battle time after it was made.
#include <memory>
#include <string>

#include "battle/skills/EffectAttributeBoost.h"

namespace ramparion {

class TimedEffectAttributeBoost : public EffectAttributeBoost {
  public:
    TimedEffectAttributeBoost(std::string key, std::string attribute, float change, float duration);

    bool IsExpired() const override;
    std::shared_ptr<BaseSkillOutcome> Clone() const override { return CloneTimed(); }
    // A copy whose clock starts now.
    std::shared_ptr<TimedEffectAttributeBoost> CloneTimed() const;

    // The scaled game clock, which the battle speed and pauses stretch.
    static double BattleTime();

    float Duration = 0;
    // Battle time in seconds; kept in double like the clock it is compared with.
    double ExpiresAt = 0;
};

using TimedEffectAttributeBoostPtr = std::shared_ptr<TimedEffectAttributeBoost>;

}  // namespace ramparion
