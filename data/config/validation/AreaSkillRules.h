#pragma once
// The rules the rows of the area skills keep: every Circle or Line skill has an "AoERadius" above
// 0 (a line search could not advance otherwise); the earthquake and the lava circle a "Duration";
// the rocket volley a "RocketCount" and an "AimRadius"; the rolling ball and the knife are Active
// Line skills and the other aimed area skills Active Circle ones.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace ramparion {

class CharacterSkillSO;

using SkillRowReport = std::function<void(std::string row, std::string field, std::string message)>;

// `ownValues`: each skill's own values by key, as its value rows give them. Reports to the
// CharacterSkillSO table.
void CheckAreaSkillRows(const CharacterSkillSO& skills,
                        const std::map<int32_t, std::map<std::string, double>>& ownValues,
                        const SkillRowReport& report);

}  // namespace ramparion
