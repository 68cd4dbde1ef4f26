/*
 * Lists the account providers as typed values together with their text names, with 0 standing for
 * no provider.
 */
#pragma once
// External accounts a player can link to the server account.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class ExternalLoginProvider : int32_t {
    None = 0,
    // The providers are spelled in lower case, unlike None, and the name table repeats that
    // exactly: the text is "facebook", not "Facebook". Renaming a member or its text changes only
    // one of the two.
    facebook = 1,
    google = 2,
    apple = 3,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::ExternalLoginProvider> {
    static constexpr std::string_view TypeName = "ExternalLoginProvider";
    static constexpr std::array<EnumMember<Define::ExternalLoginProvider>, 4> Members = {{
        {Define::ExternalLoginProvider::None, "None"},
        {Define::ExternalLoginProvider::facebook, "facebook"},
        {Define::ExternalLoginProvider::google, "google"},
        {Define::ExternalLoginProvider::apple, "apple"},
    }};
};

}  // namespace ramparion
