/*
 * Gives resources one shared numbering, with a name table beside it, so an inventory entry, a
 * price and a reward can refer to the same id.
 */
#pragma once
// Resource ids of the inventory, prices and rewards.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class Resource : int32_t {
    // Zero refers to no resource, which keeps an unset id apart from Diamond, 1.
    None = 0,
    Diamond = 1,
    Gold = 2,
    Rock = 3,
    AutoBattleSecond = 4,
    X3SpeedSecond = 5,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::Resource> {
    static constexpr std::string_view TypeName = "Resource";
    static constexpr std::array<EnumMember<Define::Resource>, 6> Members = {{
        {Define::Resource::None, "None"},
        {Define::Resource::Diamond, "Diamond"},
        {Define::Resource::Gold, "Gold"},
        {Define::Resource::Rock, "Rock"},
        {Define::Resource::AutoBattleSecond, "AutoBattleSecond"},
        {Define::Resource::X3SpeedSecond, "X3SpeedSecond"},
    }};
};

}  // namespace ramparion
