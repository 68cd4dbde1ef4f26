#pragma once
// Every skill class joins the skill factory's table through one call per family, listed in
// SkillClasses.cpp; the table makes that list when it is first used.
#include <cstdint>
#include <map>
#include <utility>

#include "battle/skills/SkillFactory.h"
#include "data/config/Define/Character.h"

namespace ramparion {

using SkillTable = std::map<int32_t, SkillFactory::Entry>;

// Puts one class under its id and character; a later entry of an id replaces the earlier.
void AddSkillClass(SkillTable& table, int32_t characterId, Define::CharacterSkill skillId,
                   SkillFactory::Builder build);

inline void AddSkillClass(SkillTable& table, Define::Character character,
                          Define::CharacterSkill skillId, SkillFactory::Builder build) {
    AddSkillClass(table, static_cast<int32_t>(character), skillId, std::move(build));
}

// Adds every family's classes to the table.
void AddSkillClasses(SkillTable& table);

}  // namespace ramparion
