#pragma once
// Groups the skills whose outcome is an attribute boost, timed or passive.
#include "battle/skills/BaseSkillController.h"

namespace ramparion {

class BaseAttributeBoostSkill : public BaseSkillController {
  public:
    using BaseSkillController::BaseSkillController;
};

}  // namespace ramparion
