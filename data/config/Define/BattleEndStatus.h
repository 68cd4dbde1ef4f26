/*
 * Pairs the battle results with their names, so that templates reading EnumInfo can handle this
 * enum like the others.
 */
#pragma once
// How a battle ended.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class BattleEndStatus : int32_t {
    // Zero is kept for no result, so a value-initialised status is not mistaken for a win, a loss
    // or a surrender.
    None = 0,
    Win = 1,
    Lose = 2,
    GiveUp = 3,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::BattleEndStatus> {
    static constexpr std::string_view TypeName = "BattleEndStatus";
    static constexpr std::array<EnumMember<Define::BattleEndStatus>, 4> Members = {{
        {Define::BattleEndStatus::None, "None"},
        {Define::BattleEndStatus::Win, "Win"},
        {Define::BattleEndStatus::Lose, "Lose"},
        {Define::BattleEndStatus::GiveUp, "GiveUp"},
    }};
};

}  // namespace ramparion
