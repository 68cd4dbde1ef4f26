#pragma once
// Splits a text with the <color=...>, <b> and <size=...> tags into styled spans. Tags that are
// unknown, unclosed or malformed stay in the text as typed, so a stray "<" is never lost.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct TextSpan {
    std::string text;
    Color color;
    float fontSize = 0;
    bool bold = false;
    // The face measured and drawn (empty: the default one); the same for a whole Text.
    std::string font;
    bool operator==(const TextSpan&) const = default;
};

class RichText {
  public:
    // With `rich` off the whole text is one span in the base style.
    static std::vector<TextSpan> Parse(std::string_view text, Color color, float fontSize,
                                       bool bold, bool rich = true);
    // The text without its tags, as a player reads it.
    static std::string StripTags(std::string_view text);
    // "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...).
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
