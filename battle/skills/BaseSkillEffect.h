#pragma once
// A skill outcome that lasts: held by the target's effect manager, one per key, until it expires.
#include <memory>
#include <string>

#include "battle/skills/BaseSkillOutcome.h"

namespace ramparion {

class BaseSkillEffect : public BaseSkillOutcome {
  public:
    // Two effects with equal keys are the same effect for the manager.
    virtual std::string Key() const = 0;
    virtual bool IsExpired() const = 0;
    // Told when this effect takes the place of a held effect of its key; neither is applied or
    // removed then, so an effect that holds more than its boost hands it over here.
    virtual void TakeOver(BaseSkillEffect& replaced) { (void)replaced; }
};

using BaseSkillEffectPtr = std::shared_ptr<BaseSkillEffect>;

}  // namespace ramparion
