#pragma once
// An 8-bit-per-channel RGBA colour, as the interface colours are written.
#include <cstdint>

namespace ramparion::Define {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace ramparion::Define
