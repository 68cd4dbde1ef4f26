#pragma once
// The shared interface colours as the UI toolkit's float colours.
#include "data/config/Define/Color32.h"
#include "engine/core/Color.h"

namespace ramparion {

class UiColor {
  public:
    static constexpr engine::Color Of(Define::Color32 c) {
        return engine::Color::FromRgba32(c.r, c.g, c.b, c.a);
    }
};

}  // namespace ramparion
