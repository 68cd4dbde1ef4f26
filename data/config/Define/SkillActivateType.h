/*
 * Pairs the numbered skill triggers with a name table, so that the generic functions of
 * EnumNames.h can turn a text such as "Passive" into 2 and back.
 */
#pragma once
// How a character skill is triggered.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class SkillActivateType : int32_t {
    None = 0,
    Active = 1,
    Passive = 2,
    AutoActive = 3,
    HalfActive = 4,
    OnStartActive = 5,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::SkillActivateType> {
    static constexpr std::string_view TypeName = "SkillActivateType";
    // A member added to the enumeration needs an entry here and a larger size; without one
    // IsDefined is false for it and ToString gives its bare number.
    static constexpr std::array<EnumMember<Define::SkillActivateType>, 6> Members = {{
        {Define::SkillActivateType::None, "None"},
        {Define::SkillActivateType::Active, "Active"},
        {Define::SkillActivateType::Passive, "Passive"},
        {Define::SkillActivateType::AutoActive, "AutoActive"},
        {Define::SkillActivateType::HalfActive, "HalfActive"},
        {Define::SkillActivateType::OnStartActive, "OnStartActive"},
    }};
};

}  // namespace ramparion
