/*
 * Numbers the elements from 1, leaves 0 for none, and exposes the same set as text through
 * EnumInfo.
 */
#pragma once
// The four elements behind resistances and team boosts.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class Elemental : int32_t {
    None = 0,
    Berum = 1,
    Cendis = 2,
    Ocus = 3,
    Thera = 4,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::Elemental> {
    static constexpr std::string_view TypeName = "Elemental";
    // The row order matches the values, so Members[2] is Cendis, 2. Inserting a row elsewhere than
    // its value's position would break that match.
    static constexpr std::array<EnumMember<Define::Elemental>, 5> Members = {{
        {Define::Elemental::None, "None"},
        {Define::Elemental::Berum, "Berum"},
        {Define::Elemental::Cendis, "Cendis"},
        {Define::Elemental::Ocus, "Ocus"},
        {Define::Elemental::Thera, "Thera"},
    }};
};

}  // namespace ramparion
