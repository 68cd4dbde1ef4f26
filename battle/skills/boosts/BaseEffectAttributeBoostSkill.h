#pragma once
// A skill whose cast puts a copy of each of its effects on each of its targets, one effect per
// key on a target: a second cast refreshes the first instead of adding to it.
#include <vector>

#include "battle/skills/BaseAttributeBoostSkill.h"
#include "battle/skills/BaseSkillEffect.h"

namespace ramparion {

class BaseEffectAttributeBoostSkill : public BaseAttributeBoostSkill {
  public:
    using BaseAttributeBoostSkill::BaseAttributeBoostSkill;

    // The effects are generated afresh at every cast, so the values are read anew.
    void Use() override;
    virtual std::vector<BaseSkillEffectPtr> GenerateEffectAttributeBoosts() { return {}; }
    virtual std::vector<BaseCharacterController*> FindTargets() { return {}; }
};

}  // namespace ramparion
