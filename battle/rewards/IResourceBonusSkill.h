#pragma once
// What the reward collector reads of a skill that raises the gold or experience of kills; the
// resource-bonus skill implements it beside its skill base.
#include <vector>

#include "battle/rewards/ResourceBonus.h"

namespace ramparion {

class IResourceBonusSkill {
  public:
    virtual ~IResourceBonusSkill() = default;
    virtual const std::vector<ResourceBonus>& ResourceBonuses() const = 0;
};

}  // namespace ramparion
