#pragma once
// The heal and resource-bonus skills' entries in the skill factory's table.
#include "battle/skills/SkillClasses.h"

namespace ramparion {

void AddRecoverySkillClasses(SkillTable& table);

}  // namespace ramparion
