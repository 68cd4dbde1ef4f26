#pragma once
// Colour helpers: HTML text and alpha replacement.
#include <string>

#include "engine/core/Color.h"

namespace ramparion {

class ColorExtension {
  public:
    // Six upper-case hex digits "RRGGBB" without "#"; channels clamped to 0-1 and rounded.
    static std::string ToHtmlStringRGB(const engine::Color& color);
    static engine::Color WithAlpha(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
};

}  // namespace ramparion
