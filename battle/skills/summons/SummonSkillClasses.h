#pragma once
// The summon skills' entries in the skill factory's table.
#include "battle/skills/SkillClasses.h"

namespace ramparion {

void AddSummonSkillClasses(SkillTable& table);

}  // namespace ramparion
