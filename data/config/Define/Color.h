/*
 * Names fixed Color32 values, given as red, green, blue and alpha from 0 to 255, so they can be
 * used and compared at compile time.
 */
#pragma once
// Shared interface colours.
#include "data/config/Define/Color32.h"

namespace ramparion::Define {

struct Color {
    static constexpr Color32 Yelow{255, 180, 0, 255};
    static constexpr Color32 White{255, 255, 255, 255};
    // Differs from White only in its alpha of 0.
    static constexpr Color32 WhiteTransparent{255, 255, 255, 0};
    static constexpr Color32 Red{255, 0, 0, 255};
    static constexpr Color32 Gray{183, 183, 183, 255};
    static constexpr Color32 Green{0, 219, 0, 255};
    static constexpr Color32 GrayDisable{130, 130, 130, 255};
    // Black at alpha 121 of 255, about 47 percent opaque.
    static constexpr Color32 GrayRoundHeroCategory{0, 0, 0, 121};
    // Same four channels as Yelow, so the two compare equal.
    static constexpr Color32 Select{255, 180, 0, 255};
    static constexpr Color32 Blue{0, 154, 255, 255};
    static constexpr Color32 Orange{223, 161, 74, 255};
    static constexpr Color32 HPBlue{56, 241, 183, 255};
    static constexpr Color32 HPRed{241, 56, 66, 255};
};

}  // namespace ramparion::Define
