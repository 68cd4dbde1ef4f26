/*
 * Separates walking from flying monsters and names both for generic code.
 */
#pragma once
// Whether a monster walks or flies.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class MoveType : int32_t {
    None = 0,
    // Unrelated to GameLayer::Ground, which is 11: this is a way of moving, not a layer.
    Ground = 1,
    Air = 2,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::MoveType> {
    static constexpr std::string_view TypeName = "MoveType";
    static constexpr std::array<EnumMember<Define::MoveType>, 3> Members = {{
        {Define::MoveType::None, "None"},
        {Define::MoveType::Ground, "Ground"},
        {Define::MoveType::Air, "Air"},
    }};
};

}  // namespace ramparion
