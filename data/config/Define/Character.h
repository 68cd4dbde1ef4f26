/*
 * Assigns one number to each playable or allied unit, with no gaps from 1 to 41, and repeats the
 * members as text in an EnumInfo table. Heroes, structures and summoned units share this single
 * range, so the number alone does not tell their kind; CharacterType is the separate enum for
 * that. Monster numbers its members from 1 as well, so a bare integer has to travel with the
 * knowledge of which enum it came from.
 */
#pragma once
// Character ids: heroes, leaders and towers, castle archer, castle, summoned units.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

// There is no None member. A value-initialised Character holds 0, which matches no enumerator and
// has no row in the name table, so code has to set an id before using it.
enum class Character : int32_t {
    Archer = 1,
    BowMaster = 2,
    BowieElf = 3,
    IceMage = 4,
    EarthMage = 5,
    FireMage = 6,
    Robotic = 7,
    Builder = 8,
    Knight = 9,
    Spearman = 10,
    Karatekan = 11,
    Fairy = 12,
    OrcShaman = 13,
    Hallowinie = 14,
    LittleMan = 15,
    Cheerme = 16,
    Ninjian = 17,
    DaggerLady = 18,
    Jack = 19,
    Jill = 20,
    Matthew = 21,
    Tony = 22,
    Paladin = 23,
    Hazel = 24,
    Mekakame = 25,
    Vikiner = 26,
    Crossbow = 27,
    FrozenTower = 28,
    Cannon = 29,
    IcePillar = 30,
    Barrack = 31,
    LifeLake = 32,
    Trophy = 33,
    // Shares its name with a CharacterType member but not its value: 34 here, 4 there.
    CastleArcher = 34,
    Castle = 35,
    HolyKnight = 36,
    Spearnion = 37,
    Karakun = 38,
    BigBoy = 39,
    // Not the same unit as Monster::RockGolem, which is 16 in its own enum.
    RockyGolem = 40,
    Militia = 41,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::Character> {
    static constexpr std::string_view TypeName = "Character";
    // Because ids start at 1, a row's index is one less than its id: Members[0] is Archer, 1, and
    // Members[40] is Militia, 41. Indexing the table directly with an id would give the next
    // character, and id 41 would run past the end.
    static constexpr std::array<EnumMember<Define::Character>, 41> Members = {{
        {Define::Character::Archer, "Archer"},
        {Define::Character::BowMaster, "BowMaster"},
        {Define::Character::BowieElf, "BowieElf"},
        {Define::Character::IceMage, "IceMage"},
        {Define::Character::EarthMage, "EarthMage"},
        {Define::Character::FireMage, "FireMage"},
        {Define::Character::Robotic, "Robotic"},
        {Define::Character::Builder, "Builder"},
        {Define::Character::Knight, "Knight"},
        {Define::Character::Spearman, "Spearman"},
        {Define::Character::Karatekan, "Karatekan"},
        {Define::Character::Fairy, "Fairy"},
        {Define::Character::OrcShaman, "OrcShaman"},
        {Define::Character::Hallowinie, "Hallowinie"},
        {Define::Character::LittleMan, "LittleMan"},
        {Define::Character::Cheerme, "Cheerme"},
        {Define::Character::Ninjian, "Ninjian"},
        {Define::Character::DaggerLady, "DaggerLady"},
        {Define::Character::Jack, "Jack"},
        {Define::Character::Jill, "Jill"},
        {Define::Character::Matthew, "Matthew"},
        {Define::Character::Tony, "Tony"},
        {Define::Character::Paladin, "Paladin"},
        {Define::Character::Hazel, "Hazel"},
        {Define::Character::Mekakame, "Mekakame"},
        {Define::Character::Vikiner, "Vikiner"},
        {Define::Character::Crossbow, "Crossbow"},
        {Define::Character::FrozenTower, "FrozenTower"},
        {Define::Character::Cannon, "Cannon"},
        {Define::Character::IcePillar, "IcePillar"},
        {Define::Character::Barrack, "Barrack"},
        {Define::Character::LifeLake, "LifeLake"},
        {Define::Character::Trophy, "Trophy"},
        {Define::Character::CastleArcher, "CastleArcher"},
        {Define::Character::Castle, "Castle"},
        {Define::Character::HolyKnight, "HolyKnight"},
        {Define::Character::Spearnion, "Spearnion"},
        {Define::Character::Karakun, "Karakun"},
        {Define::Character::BigBoy, "BigBoy"},
        {Define::Character::RockyGolem, "RockyGolem"},
        {Define::Character::Militia, "Militia"},
    }};
};

}  // namespace ramparion
