/*
 * Numbers the monsters from 1 to 21 without gaps and mirrors them in a name table. The order of
 * the ids carries meaning, since the bosses form one unbroken run, so renumbering or inserting in
 * the middle would change which ids count as bosses.
 */
#pragma once
// Monster ids; 16-20 are bosses, 21 is the wall of a colony.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

// No member has the value 0, so a value-initialised Monster names nothing.
enum class Monster : int32_t {
    TurtleShell = 1,
    Boximon = 2,
    EvilMage = 3,
    Bat = 4,
    Slime = 5,
    Spider = 6,
    Ghost = 7,
    Shade = 8,
    Burrow = 9,
    Cactus = 10,
    Beholder = 11,
    BeeSting = 12,
    MadnessArcher = 13,
    DeadKnight = 14,
    PlantMonster = 15,
    RockGolem = 16,
    FlyingDemon = 17,
    WormMonster = 18,
    LizardWarrior = 19,
    Werewolf = 20,
    // Sits directly after the boss run, so a range test for bosses needs an upper bound of 20 as
    // well as a lower one of 16.
    ColonyWall = 21,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::Monster> {
    static constexpr std::string_view TypeName = "Monster";
    // The index is one below the id: Members[15] is RockGolem, 16.
    static constexpr std::array<EnumMember<Define::Monster>, 21> Members = {{
        {Define::Monster::TurtleShell, "TurtleShell"},
        {Define::Monster::Boximon, "Boximon"},
        {Define::Monster::EvilMage, "EvilMage"},
        {Define::Monster::Bat, "Bat"},
        {Define::Monster::Slime, "Slime"},
        {Define::Monster::Spider, "Spider"},
        {Define::Monster::Ghost, "Ghost"},
        {Define::Monster::Shade, "Shade"},
        {Define::Monster::Burrow, "Burrow"},
        {Define::Monster::Cactus, "Cactus"},
        {Define::Monster::Beholder, "Beholder"},
        {Define::Monster::BeeSting, "BeeSting"},
        {Define::Monster::MadnessArcher, "MadnessArcher"},
        {Define::Monster::DeadKnight, "DeadKnight"},
        {Define::Monster::PlantMonster, "PlantMonster"},
        {Define::Monster::RockGolem, "RockGolem"},
        {Define::Monster::FlyingDemon, "FlyingDemon"},
        {Define::Monster::WormMonster, "WormMonster"},
        {Define::Monster::LizardWarrior, "LizardWarrior"},
        {Define::Monster::Werewolf, "Werewolf"},
        {Define::Monster::ColonyWall, "ColonyWall"},
    }};
};

}  // namespace ramparion
