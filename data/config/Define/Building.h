/*
 * Gives the town buildings stable numbers and a matching name table; the enum serves typed code,
 * the EnumInfo specialisation serves generic code.
 */
#pragma once
// Town building ids.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class Building : int32_t {
    // Zero means no building, so the real ids start at 1.
    None = 0,
    GoldMine = 1,
    MonsterLab = 2,
    Temple = 3,
    InnovationHouse = 4,
    Storage = 5,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::Building> {
    static constexpr std::string_view TypeName = "Building";
    // Rows follow the enum from 0 without gaps, so a row's index equals its value: Members[3] is
    // Temple, which is 3.
    static constexpr std::array<EnumMember<Define::Building>, 6> Members = {{
        {Define::Building::None, "None"},
        {Define::Building::GoldMine, "GoldMine"},
        {Define::Building::MonsterLab, "MonsterLab"},
        {Define::Building::Temple, "Temple"},
        {Define::Building::InnovationHouse, "InnovationHouse"},
        {Define::Building::Storage, "Storage"},
    }};
};

}  // namespace ramparion
