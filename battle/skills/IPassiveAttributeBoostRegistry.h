#pragma once
// Where the skill module publishes and withdraws its passive boosts; the battlefield's passive
// boost registry implements it.
#include "battle/skills/PassiveAttributeBoost.h"
#include "battle/skills/PassiveAttributeBoostTopic.h"

namespace ramparion {

class IPassiveAttributeBoostRegistry {
  public:
    virtual ~IPassiveAttributeBoostRegistry() = default;
    virtual void Apply(const PassiveAttributeBoostTopic& topic,
                       const PassiveAttributeBoostPtr& boost) = 0;
    virtual void Remove(const PassiveAttributeBoostTopic& topic,
                        const PassiveAttributeBoostPtr& boost) = 0;
};

}  // namespace ramparion
