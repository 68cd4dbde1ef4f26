#pragma once
// UTF-8 text checks and conversions the framework needs at its boundaries.
#include <string>
#include <string_view>

namespace ramparion {

class Utf8Text {
  public:
    // Each broken byte becomes U+FFFD, so the result is always valid UTF-8.
    static std::string Sanitize(std::string_view bytes);
    // The text as a strict ASCII encoder sees it: one "?" per UTF-16 code unit outside ASCII (two
    // for a character beyond the basic plane) and one per broken byte.
    static std::string ToAsciiWithQuestionMarks(std::string_view text);

  private:
    // Length of the valid sequence at `pos`, 0 when the byte there starts none.
    static size_t SequenceLength(std::string_view text, size_t pos);
};

}  // namespace ramparion
