#pragma once
// A skill effect that holds one attribute boost on the target's effect booster.
#include <string>

#include "battle/AttributeBoost.h"
#include "battle/skills/BaseSkillEffect.h"

namespace ramparion {

class EffectAttributeBoost : public BaseSkillEffect {
  public:
    EffectAttributeBoost(std::string key, std::string attribute, float change)
        : TheBoost(std::make_shared<AttributeBoost>(std::move(key), std::move(attribute), change)) {
    }

    void Apply() override;
    void Remove() override;
    std::string Key() const override { return TheBoost->Key; }

    AttributeBoostPtr TheBoost;
};

}  // namespace ramparion
