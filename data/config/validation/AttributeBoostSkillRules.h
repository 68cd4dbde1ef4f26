#pragma once
// What the attribute-boost skills read from their rows: a timed boost is cast (Active or
// AutoActive) and each of its boosts has a duration above 0; a castle-HP skill is HalfActive;
// every one of them, passive boosts included, boosts at least one attribute, and only a passive
// boost may take time off the countdowns ("Reload").
#include <vector>

#include "data/config/ConfigTables.h"
#include "data/config/validation/DataProblem.h"
#include "data/config/validation/SkillValueBook.h"

namespace ramparion {

void CheckAttributeBoostSkillRows(const ConfigTables& tables, const SkillValueBook& values,
                                  std::vector<DataProblem>& out);

}  // namespace ramparion
