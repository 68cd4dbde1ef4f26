/*
 * Orders the home canvases by rising numbers from 0 to 3, with names alongside for generic code.
 */
#pragma once
// Sorting orders of the home screen canvases.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class HomeCanvasSortingOrder : int32_t {
    // Zero is a real canvas here, not an empty marker, so a value-initialised order cannot be told
    // from HomeUI.
    HomeUI = 0,
    ListCharacter = 1,
    CharacterSelection = 2,
    CharacterDetails = 3,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::HomeCanvasSortingOrder> {
    static constexpr std::string_view TypeName = "HomeCanvasSortingOrder";
    // Only four rows, as there is no None. Index and value agree: Members[3] is CharacterDetails.
    static constexpr std::array<EnumMember<Define::HomeCanvasSortingOrder>, 4> Members = {{
        {Define::HomeCanvasSortingOrder::HomeUI, "HomeUI"},
        {Define::HomeCanvasSortingOrder::ListCharacter, "ListCharacter"},
        {Define::HomeCanvasSortingOrder::CharacterSelection, "CharacterSelection"},
        {Define::HomeCanvasSortingOrder::CharacterDetails, "CharacterDetails"},
    }};
};

}  // namespace ramparion
