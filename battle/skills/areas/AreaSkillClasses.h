#pragma once
// The aimed area skills in the skill factory's table.
#include "battle/skills/SkillClasses.h"

namespace ramparion {

void AddAreaSkillClasses(SkillTable& table);

}  // namespace ramparion
