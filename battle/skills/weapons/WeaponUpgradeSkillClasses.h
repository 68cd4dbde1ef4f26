#pragma once
// The weapon-upgrade skills' entries in the skill factory's table.
#include "battle/skills/SkillClasses.h"

namespace ramparion {

void AddWeaponUpgradeSkillClasses(SkillTable& table);

}  // namespace ramparion
