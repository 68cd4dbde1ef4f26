/*
 * Tells apart the kinds of unit with a compact range from 0 to 8, and gives the kinds their names
 * for generic code.
 */
#pragma once
// Kind of a unit on the battlefield, also stored with owned characters.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

// Several names recur in GameLayer with other numbers: Monster is 5 here and 6 there, Hero 1 and
// 7, ColonyWall 8 and 13. Going from a kind to a layer therefore takes an explicit mapping, not a
// cast.
enum class CharacterType : int32_t {
    None = 0,
    Hero = 1,
    Leader = 2,
    Tower = 3,
    CastleArcher = 4,
    Monster = 5,
    Castle = 6,
    SummonUnit = 7,
    ColonyWall = 8,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::CharacterType> {
    static constexpr std::string_view TypeName = "CharacterType";
    static constexpr std::array<EnumMember<Define::CharacterType>, 9> Members = {{
        {Define::CharacterType::None, "None"},
        {Define::CharacterType::Hero, "Hero"},
        {Define::CharacterType::Leader, "Leader"},
        {Define::CharacterType::Tower, "Tower"},
        {Define::CharacterType::CastleArcher, "CastleArcher"},
        {Define::CharacterType::Monster, "Monster"},
        {Define::CharacterType::Castle, "Castle"},
        {Define::CharacterType::SummonUnit, "SummonUnit"},
        {Define::CharacterType::ColonyWall, "ColonyWall"},
    }};
};

}  // namespace ramparion
