/*
 * Checks, row by row, how UTF-8 input is repaired and how it is reduced to ASCII. Sanitize keeps
 * valid sequences and replaces broken ones with U+FFFD, spelled out as bytes in fffd; the ASCII
 * form writes a question mark for each UTF-16 unit that is not ASCII.
 */
#include "framework/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace ramparion {
namespace {

struct Case {
    std::string input;
    std::string sanitized;
    std::string ascii;
};

TEST(Utf8TextTest, SanitizeAndAsciiForms) {
    const std::string fffd = "\xEF\xBF\xBD";
    // Some literals are split because a hex escape takes in every hex digit that follows, so
    // "\xFFb" would be read as one escape.
    const Case cases[] = {
        {"plain", "plain", "plain"},
        {"caf\xC3\xA9", "caf\xC3\xA9", "caf?"},
        {"\xE6\x97\xA5", "\xE6\x97\xA5", "?"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "??"},  // two UTF-16 units
        {"a\xFF"
         "b",
         "a" + fffd + "b", "a?b"},
        {"\xC3", fffd, "?"},                          // cut short
        {"\xC0\xAF", fffd + fffd, "??"},              // overlong
        {"\xED\xA0\x80", fffd + fffd + fffd, "???"},  // a lone surrogate
        {"\xE6\x97", fffd, "?"},                      // a cut start is one unit
        {"\xE6\x97"
         "a",
         fffd + "a", "?a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8Text::Sanitize(c.input), c.sanitized) << c.ascii;
        EXPECT_EQ(Utf8Text::ToAsciiWithQuestionMarks(c.input), c.ascii) << c.ascii;
    }
}

}  // namespace
}  // namespace ramparion
