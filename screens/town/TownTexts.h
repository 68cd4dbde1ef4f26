#pragma once
// Texts the town's screens share: a number as the tables write it, a "{0}"/"{Value}" filled in,
// and the "You don't have enough {0}" message with a localised name.
#include <string>
#include <string_view>

namespace ramparion {

class TownTexts {
  public:
    // The shortest text that reads back as the same float ("5", "2.5", "0.1").
    static std::string FloatText(float value);
    // Every `placeholder` in `text` replaced by `value`.
    static std::string Fill(std::string text, std::string_view placeholder, std::string_view value);
    // The localised `key`, "{Value}" filled with the value's number text.
    static std::string Describe(std::string_view key, float value);
    // The short message "You don't have enough {0}" with the localised `what`.
    static void ShowNotEnough(std::string_view what);
    // A localised short message.
    static void ShowMessage(std::string_view key);
};

}  // namespace ramparion
