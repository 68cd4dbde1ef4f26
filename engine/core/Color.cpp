/*
 * Parses "#RRGGBB" or "#RRGGBBAA", in either letter case, and leaves the output untouched when the
 * text does not fit.
 */
#include "engine/core/Color.h"

#include <cstring>

namespace engine {

bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // With six digits the last pair stays at 15, so the fourth byte becomes 15 * 16 + 15 = 255.
    int v[8] = {15, 15, 15, 15, 15, 15, 15, 15};
    for (size_t i = 0; i < n; ++i)
        if ((v[i] = hex(text[1 + i])) < 0) return false;
    out =
        FromRgba32(static_cast<uint8_t>(v[0] * 16 + v[1]), static_cast<uint8_t>(v[2] * 16 + v[3]),
                   static_cast<uint8_t>(v[4] * 16 + v[5]), static_cast<uint8_t>(v[6] * 16 + v[7]));
    return true;
}

}  // namespace engine
