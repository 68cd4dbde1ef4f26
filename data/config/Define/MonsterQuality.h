/*
 * Grades monsters separately from their ids, so code can branch on the grade without knowing id
 * ranges; the grades are also available as text.
 */
#pragma once
// Grade of a monster: normal, boss or colony wall.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class MonsterQuality : int32_t {
    // Marks a grade that has not been set, which differs from Normal, 1.
    None = 0,
    Normal = 1,
    Boss = 2,
    Wall = 3,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::MonsterQuality> {
    static constexpr std::string_view TypeName = "MonsterQuality";
    static constexpr std::array<EnumMember<Define::MonsterQuality>, 4> Members = {{
        {Define::MonsterQuality::None, "None"},
        {Define::MonsterQuality::Normal, "Normal"},
        {Define::MonsterQuality::Boss, "Boss"},
        {Define::MonsterQuality::Wall, "Wall"},
    }};
};

}  // namespace ramparion
