#pragma once
// Keys of the stored preferences the game reads and writes.
#include <string_view>

namespace ramparion::Define {

struct PreferenceKey {
    static constexpr std::string_view LocalizationIndex = "LocalizationIndex";
    static constexpr std::string_view AppVersionKey = "app_version";
};

}  // namespace ramparion::Define
