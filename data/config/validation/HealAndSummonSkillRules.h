#pragma once
// What the heal, resource-bonus and summon skills read from their rows: a heal is cast and heals
// by "HPRel" below 100 % (its threshold); a bonus is passive and pays "Gold" or "EXP"; a summon
// is cast, calls at least one unit with a "Lifetime", and its Neverdie add-on makes that life
// pass 3600 s; the revive add-on of Karakun carries a "Chance".
#include <vector>

#include "data/config/ConfigTables.h"
#include "data/config/validation/DataProblem.h"
#include "data/config/validation/SkillValueBook.h"

namespace ramparion {

// `own` holds each skill's own rows, `full` its rows plus those of its add-ons.
void CheckHealAndSummonSkillRows(const ConfigTables& tables, const SkillValueBook& own,
                                 const SkillValueBook& full, std::vector<DataProblem>& out);

}  // namespace ramparion
