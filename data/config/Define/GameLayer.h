/*
 * Ties battle objects to fixed layer numbers and provides their names; the numbers are sparse, so
 * they must not be treated as positions in a list.
 */
#pragma once
// Engine layer numbers of battle objects.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class GameLayer : int32_t {
    None = 0,
    Monster = 6,
    Hero = 7,
    Castle = 8,
    Leader = 9,
    SummonUnit = 10,
    Ground = 11,
    // The sequence skips 12 here, just as it jumps from 0 to 6 at the start.
    ColonyWall = 13,
    SummonUnitNeverdie = 14,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::GameLayer> {
    static constexpr std::string_view TypeName = "GameLayer";
    // Nine rows for values that reach 14, so index and value part ways: Members[7] is ColonyWall,
    // whose layer is 13. Find a row by its value.
    static constexpr std::array<EnumMember<Define::GameLayer>, 9> Members = {{
        {Define::GameLayer::None, "None"},
        {Define::GameLayer::Monster, "Monster"},
        {Define::GameLayer::Hero, "Hero"},
        {Define::GameLayer::Castle, "Castle"},
        {Define::GameLayer::Leader, "Leader"},
        {Define::GameLayer::SummonUnit, "SummonUnit"},
        {Define::GameLayer::Ground, "Ground"},
        {Define::GameLayer::ColonyWall, "ColonyWall"},
        {Define::GameLayer::SummonUnitNeverdie, "SummonUnitNeverdie"},
    }};
};

}  // namespace ramparion
