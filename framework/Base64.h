#pragma once
// Standard Base64 ("+" and "/", "=" padding, no line breaks) with strict decoding.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ramparion {

class Base64 {
  public:
    static std::string Encode(const std::vector<uint8_t>& bytes);
    // Throws FormatException for a length that is not a multiple of 4, a character outside the
    // alphabet (white space included) or misplaced padding.
    static std::vector<uint8_t> Decode(std::string_view text);
};

}  // namespace ramparion
