#pragma once
// Measures text for layout. Unit tests use FixedTextMeasurer so layouts do not depend on fonts.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // Width and height in pixels of one line of UTF-8 text at a font size.
    virtual Vector2 MeasureLine(std::string_view utf8, float fontSize) const = 0;
    // Bold runs are wider with real fonts; measurers without a bold face measure them as regular.
    virtual Vector2 MeasureLineBold(std::string_view utf8, float fontSize) const {
        return MeasureLine(utf8, fontSize);
    }
    virtual float LineHeight(float fontSize) const = 0;
    // In a named face; measurers with one face measure it as the default.
    virtual Vector2 MeasureLineIn(std::string_view font, std::string_view utf8,
                                  float fontSize) const {
        (void)font;
        return MeasureLine(utf8, fontSize);
    }
};

// Every code point is 0.5 x size wide; a line is 1.2 x size high.
class FixedTextMeasurer final : public TextMeasurer {
  public:
    Vector2 MeasureLine(std::string_view utf8, float fontSize) const override {
        size_t codePoints = 0;
        for (unsigned char c : utf8)
            if ((c & 0xC0) != 0x80) ++codePoints;
        return {0.5f * fontSize * static_cast<float>(codePoints), LineHeight(fontSize)};
    }
    float LineHeight(float fontSize) const override { return 1.2f * fontSize; }
};

}  // namespace engine
