#pragma once
// An effect-boost skill whose effects last the durations of its values.
#include <vector>

#include "battle/skills/boosts/BaseEffectAttributeBoostSkill.h"

namespace ramparion {

class BaseTimedEffectAttributeBoostSkill : public BaseEffectAttributeBoostSkill {
  public:
    using BaseEffectAttributeBoostSkill::BaseEffectAttributeBoostSkill;

    // One timed effect per boost attribute of the values, add-ons included.
    std::vector<BaseSkillEffectPtr> GenerateEffectAttributeBoosts() override;
};

}  // namespace ramparion
