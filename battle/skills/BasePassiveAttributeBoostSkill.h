#pragma once
// A never-cast skill whose boosts the skill module registers under target topics while its owner
// stands on a place.
#include <vector>

#include "battle/skills/BaseAttributeBoostSkill.h"
#include "battle/skills/PassiveAttributeBoost.h"
#include "battle/skills/PassiveAttributeBoostTopic.h"

namespace ramparion {

class BasePassiveAttributeBoostSkill : public BaseAttributeBoostSkill {
  public:
    using BaseAttributeBoostSkill::BaseAttributeBoostSkill;

    void Use() override {}
    // One boost per common attribute that the values (with add-ons) hold.
    virtual std::vector<PassiveAttributeBoostPtr> GeneratePassiveAttributeBoosts() const;
    virtual std::vector<PassiveAttributeBoostTopic> FindTargetTopics() const = 0;
};

}  // namespace ramparion
