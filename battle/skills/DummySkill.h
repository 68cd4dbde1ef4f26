#pragma once
// A skill that does nothing when used: a placeholder owner of values and metas.
#include "battle/skills/BaseSkillController.h"

namespace ramparion {

class DummySkill : public BaseSkillController {
  public:
    using BaseSkillController::BaseSkillController;
    void Use() override {}
};

}  // namespace ramparion
