#pragma once
// Fills the placeholders of a game text ("{0}", "{Value}") with a value, everywhere it occurs.
#include <string>
#include <string_view>

namespace ramparion {

inline std::string FormatText(std::string text, std::string_view token, const std::string& value) {
    for (size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

}  // namespace ramparion
