#pragma once
// Groups the skills that change how their owner's normal attack works.
#include "battle/skills/BaseSkillController.h"

namespace ramparion {

class BaseWeaponUpgradeSkill : public BaseSkillController {
  public:
    using BaseSkillController::BaseSkillController;
};

}  // namespace ramparion
