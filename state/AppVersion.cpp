/*
 * Splits dotted text into up to four numbers and writes them back, where -1 in the array marks a
 * component that was left out. TryParse does the reading, and Parse turns its empty result into an
 * exception.
 */
#include "state/AppVersion.h"

#include <charconv>
#include <stdexcept>

namespace ramparion {

std::optional<AppVersion> AppVersion::TryParse(std::string_view text) {
    AppVersion version;
    size_t count = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part = text.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // Tested before the store below, so a fifth component can't write past the array. The
        // empty part covers "", "1..2" and the trailing dot of "1.2.".
        if (count == 4 || part.empty()) return std::nullopt;
        int32_t value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars takes a leading '-', which no component may have.
        if (ec != std::errc() || end != part.data() + part.size() || part[0] == '-')
            return std::nullopt;
        version.parts_[count++] = value;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (count < 2) return std::nullopt;
    return version;
}

AppVersion AppVersion::Parse(std::string_view text) {
    if (auto version = TryParse(text)) return *version;
    throw std::invalid_argument("'" + std::string(text) + "' is not an app version");
}

std::string AppVersion::ToString() const {
    std::string text = std::to_string(parts_[0]) + "." + std::to_string(parts_[1]);
    // Stops at the first -1, so 1.2 prints as "1.2" and 1.2.0 keeps its zero.
    for (size_t i = 2; i < parts_.size() && parts_[i] >= 0; ++i)
        text += "." + std::to_string(parts_[i]);
    return text;
}

}  // namespace ramparion
