#pragma once
// Measures text with the real fonts, so laid-out text fits what the SDL renderer draws.
// Falls back to the fixed metrics when the fonts are missing.
#include <memory>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextMeasurer.h"

namespace engine {

class TtfTextMeasurer final : public TextMeasurer {
  public:
    explicit TtfTextMeasurer(std::shared_ptr<FontLibrary> fonts);
    Vector2 MeasureLine(std::string_view utf8, float fontSize) const override;
    Vector2 MeasureLineBold(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override;
    Vector2 MeasureLineIn(std::string_view font, std::string_view utf8,
                          float fontSize) const override;

  private:
    Vector2 Measure(std::string_view utf8, float fontSize, bool bold,
                    std::string_view face = {}) const;
    std::shared_ptr<FontLibrary> fonts_;
    FixedTextMeasurer fallback_;
};

}  // namespace engine
