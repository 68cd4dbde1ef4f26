/*
 * Answers the battle's questions about the player by searching the loaded state tables on each
 * call, with nothing cached, so later changes to the tables show at once. A missing skill or lab
 * entry throws, while a missing character gives nullopt.
 */
#include "app/GamePlayerState.h"

#include <stdexcept>

#include "state/GD_Character.h"
#include "state/GD_MonsterLab.h"
#include "state/GD_PlayerSkill.h"
#include "state/GD_Temple.h"

namespace ramparion::app {

namespace {

// `kind` only words the error, as in "No temple skill X".
template <class Map>
float ValueIn(const Map& skills, const std::string& name, const char* kind) {
    auto it = skills.find(name);
    if (it == skills.end()) throw std::out_of_range(std::string("No ") + kind + " skill " + name);
    return it->second.Value;
}

}  // namespace

float GamePlayerState::PlayerSkillValue(const std::string& name) const {
    return ValueIn(GD_PlayerSkill::Instance().PlayerSkills, name, "player");
}

float GamePlayerState::TempleSkillValue(const std::string& name) const {
    return ValueIn(GD_Temple::Instance().TempleSkills, name, "temple");
}

const GameData::MonsterInLab& GamePlayerState::MonsterInLab(int32_t monsterId) const {
    const auto& lab = GD_MonsterLab::Instance().MonsterInLabs;
    auto it = lab.find(monsterId);
    if (it == lab.end())
        throw std::out_of_range("No monster lab entry for monster " + std::to_string(monsterId));
    // A reference into the live table, not a copy, so it is good only while that entry stays in
    // place.
    return it->second;
}

// An owned character without skills gives an empty list, which differs from nullopt for one not
// found.
std::optional<std::vector<int32_t>> GamePlayerState::CharacterSkills(int32_t characterId) const {
    for (const GameData::Character& c : GD_Character::Instance().Characters)
        if (c.Id == characterId) return c.Skills;
    return std::nullopt;
}

std::optional<GameData::Character> GamePlayerState::CharacterRecord(int32_t characterId) const {
    for (const GameData::Character& c : GD_Character::Instance().Characters)
        if (c.Id == characterId) return c;
    return std::nullopt;
}

GamePlayerState& GamePlayerState::Shared() {
    static GamePlayerState state;
    return state;
}

}  // namespace ramparion::app
