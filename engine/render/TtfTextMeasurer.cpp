/*
 * Measures text through SDL_ttf using fonts from a shared FontLibrary. The public width methods go
 * through Measure, which takes its height from LineHeight; both use the fixed metrics when there
 * is no library or no font.
 */
#include "engine/render/TtfTextMeasurer.h"

#include <SDL_ttf.h>

#include <string>

namespace engine {

TtfTextMeasurer::TtfTextMeasurer(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}

Vector2 TtfTextMeasurer::Measure(std::string_view utf8, float fontSize, bool bold,
                                 std::string_view face) const {
    TTF_Font* font = fonts_ ? fonts_->Get(fontSize, bold, face) : nullptr;
    if (!font)
        return bold ? fallback_.MeasureLineBold(utf8, fontSize)
                    : fallback_.MeasureLine(utf8, fontSize);
    // Fonts open at whole pixel sizes; scale to the fractional size asked for.
    float ratio = fontSize / static_cast<float>(FontLibrary::PixelSize(fontSize));
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    std::string text(utf8);
    // Empty text skips the call and a failed call resets the width, so both measure zero wide but
    // one line high.
    if (!text.empty() && TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = 0;
    return {static_cast<float>(w) * ratio, LineHeight(fontSize)};
}

Vector2 TtfTextMeasurer::MeasureLine(std::string_view utf8, float fontSize) const {
    return Measure(utf8, fontSize, false);
}

Vector2 TtfTextMeasurer::MeasureLineBold(std::string_view utf8, float fontSize) const {
    return Measure(utf8, fontSize, true);
}

Vector2 TtfTextMeasurer::MeasureLineIn(std::string_view font, std::string_view utf8,
                                       float fontSize) const {
    return Measure(utf8, fontSize, false, font);
}

float TtfTextMeasurer::LineHeight(float fontSize) const {
    // Asks for the regular face, so bold and named-face text shares its line height.
    TTF_Font* font = fonts_ ? fonts_->Get(fontSize, false) : nullptr;
    if (!font) return fallback_.LineHeight(fontSize);
    float ratio = fontSize / static_cast<float>(FontLibrary::PixelSize(fontSize));
    return static_cast<float>(TTF_FontLineSkip(font)) * ratio;
}

}  // namespace engine
