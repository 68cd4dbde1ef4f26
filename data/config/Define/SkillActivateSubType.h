/*
 * Distinguishes the ways a skill is aimed, as typed values and as names, with 0 for skills that
 * have no such choice set.
 */
#pragma once
// How an active skill picks its target area.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class SkillActivateSubType : int32_t {
    None = 0,
    Direct = 1,
    Circle = 2,
    Line = 3,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::SkillActivateSubType> {
    static constexpr std::string_view TypeName = "SkillActivateSubType";
    // The size is written by hand: too small for the rows does not compile, while too large would
    // pad the end with default rows.
    static constexpr std::array<EnumMember<Define::SkillActivateSubType>, 4> Members = {{
        {Define::SkillActivateSubType::None, "None"},
        {Define::SkillActivateSubType::Direct, "Direct"},
        {Define::SkillActivateSubType::Circle, "Circle"},
        {Define::SkillActivateSubType::Line, "Line"},
    }};
};

}  // namespace ramparion
