#pragma once
// Skill values (key to number) and skill metas (key to text), as the skills and weapons read them.
#include <map>
#include <string>

namespace ramparion {

using SkillValues = std::map<std::string, float>;
using SkillMetas = std::map<std::string, std::string>;

}  // namespace ramparion
