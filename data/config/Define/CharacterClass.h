/*
 * Describes combat classes as numbers for typed code and as text for generic code, the two lists
 * being kept in the same order by hand.
 */
#pragma once
// Combat class of a character, shown on its card.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class CharacterClass : int32_t {
    // Gives a value-initialised field a meaning of its own: no class chosen.
    None = 0,
    Archery = 1,
    Mage = 2,
    Mechanic = 3,
    Guardian = 4,
    Assassin = 5,
    Swearer = 6,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::CharacterClass> {
    static constexpr std::string_view TypeName = "CharacterClass";
    // Seven rows, None included. With no gaps in the values, Members[4] is Guardian, 4.
    static constexpr std::array<EnumMember<Define::CharacterClass>, 7> Members = {{
        {Define::CharacterClass::None, "None"},
        {Define::CharacterClass::Archery, "Archery"},
        {Define::CharacterClass::Mage, "Mage"},
        {Define::CharacterClass::Mechanic, "Mechanic"},
        {Define::CharacterClass::Guardian, "Guardian"},
        {Define::CharacterClass::Assassin, "Assassin"},
        {Define::CharacterClass::Swearer, "Swearer"},
    }};
};

}  // namespace ramparion
