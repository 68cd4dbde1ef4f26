#pragma once
// UTF-8 text checks and conversions the framework needs at its boundaries.
#include <string>
#include <string_view>

namespace ramparion {

class Utf8Text {
  public:
    // Each broken sequence becomes one U+FFFD, so the result is always valid UTF-8.
    static std::string Sanitize(std::string_view bytes);
    static bool IsValid(std::string_view bytes);
    // The text as a strict ASCII encoder sees it: one "?" per UTF-16 code unit outside ASCII (two
    // for a character beyond the basic plane) and one per broken sequence.
    static std::string ToAsciiWithQuestionMarks(std::string_view text);

  private:
    // Bytes of the sequence at `pos`: a whole valid one, or the broken start to replace.
    static size_t SequenceLength(std::string_view text, size_t pos, bool& valid);
};

}  // namespace ramparion
