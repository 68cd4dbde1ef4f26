#pragma once
// Skill values as the validator sees them: by skill id and key, a skill's own value rows plus
// those of every add-on it can get, as a cast reads them. Values that are not numbers are left
// out (the validator reports them).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/config/ConfigTables.h"

namespace ramparion {

using SkillValueBook = std::map<int32_t, std::map<std::string, double>>;

SkillValueBook SkillValuesWithAddons(const ConfigTables& tables);
// Each skill's own value rows alone.
SkillValueBook OwnSkillValues(const ConfigTables& tables);

// The attributes skill boosts are made of, in the order the skills generate them.
const std::vector<std::string>& CommonBoostAttributes();

}  // namespace ramparion
