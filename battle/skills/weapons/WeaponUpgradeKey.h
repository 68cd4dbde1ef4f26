#pragma once
// The key of a skill's weapon upgrade: "skill:" and the skill's member name.
#include <string>

#include "data/config/Define/CharacterSkill.h"
#include "data/config/EnumNames.h"

namespace ramparion {

inline std::string WeaponUpgradeKey(Define::CharacterSkill skillId) {
    return "skill:" + ToString(skillId);
}

}  // namespace ramparion
