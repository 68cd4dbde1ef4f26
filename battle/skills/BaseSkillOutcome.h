#pragma once
// What a skill does to one unit (a boost, a heal, a weapon upgrade), put in force and taken back.
#include <memory>

#include "engine/core/Ref.h"

namespace ramparion {

class BaseCharacterController;

class BaseSkillOutcome {
  public:
    virtual ~BaseSkillOutcome() = default;

    virtual void SetTarget(BaseCharacterController* target);
    virtual void Apply() = 0;
    virtual void Remove() = 0;
    // An independent copy without a target.
    virtual std::shared_ptr<BaseSkillOutcome> Clone() const = 0;

    engine::Ref<BaseCharacterController> Target;
};

}  // namespace ramparion
