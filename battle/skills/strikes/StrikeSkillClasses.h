#pragma once
// The direct strike skills' entries in the skill factory's table.
#include "battle/skills/SkillClasses.h"

namespace ramparion {

void AddStrikeSkillClasses(SkillTable& table);

}  // namespace ramparion
