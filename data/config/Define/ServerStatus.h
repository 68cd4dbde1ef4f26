/*
 * Reduces the server's state to two values and gives both a text name.
 */
#pragma once
// State the game server reports at start-up.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class ServerStatus : int32_t {
    // Zero means maintenance, so a status left value-initialised reads as a closed server and not
    // as a normal one.
    UnderMaintenance = 0,
    Normal = 1,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::ServerStatus> {
    static constexpr std::string_view TypeName = "ServerStatus";
    static constexpr std::array<EnumMember<Define::ServerStatus>, 2> Members = {{
        {Define::ServerStatus::UnderMaintenance, "UnderMaintenance"},
        {Define::ServerStatus::Normal, "Normal"},
    }};
};

}  // namespace ramparion
