#pragma once
// Rules of the shipped rows of the weapon-upgrade and direct strike skills: how each is cast,
// and the values their heads, weapons and strikes cannot work without.
#include <vector>

#include "data/config/ConfigTables.h"
#include "data/config/validation/DataProblem.h"

namespace ramparion {

void CheckWeaponUpgradeAndStrikeSkills(const ConfigTables& tables, std::vector<DataProblem>& out);

}  // namespace ramparion
