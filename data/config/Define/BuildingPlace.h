/*
 * Numbers the fixed places from 1000 upwards and lists their names for generic lookups.
 */
#pragma once
// Fixed town places of the buildings that never move.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class BuildingPlace : int32_t {
    None = 0,
    // A place is not a building id: the gold mine is 1 in Building but 1000 here, and Storage is 5
    // there but 1001 here, so a cast between the two enums names the wrong thing or nothing.
    GoldMine = 1000,
    Storage = 1001,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::BuildingPlace> {
    static constexpr std::string_view TypeName = "BuildingPlace";
    static constexpr std::array<EnumMember<Define::BuildingPlace>, 3> Members = {{
        {Define::BuildingPlace::None, "None"},
        {Define::BuildingPlace::GoldMine, "GoldMine"},
        {Define::BuildingPlace::Storage, "Storage"},
    }};
};

}  // namespace ramparion
