/*
 * Checks the helpers that turn values into text: shortened numbers, durations, MD5 digests and URL
 * escaping. Inputs are paired with their exact output, with entries on both sides of the points
 * where the output changes form.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "framework/Helper.h"

namespace ramparion {
namespace {

// Shared by the number and the duration tables, which both map an integer to text.
struct NumberCase {
    int64_t value;
    std::string text;
};

TEST(HelperTextTest, NumberTiersAndBoundaries) {
    // Shortening starts at one million and cuts off the remainder: 999,999,999 / 1,000 gives
    // 999,999K, where rounding would give 1,000,000K. The B tier divides by 10^9, so even the
    // largest value keeps ten digits. The smallest int64_t has no positive counterpart in that
    // type, so code that negates its input first would overflow on it.
    const NumberCase cases[] = {
        {0, "0"},
        {-5, "-5"},
        {999, "999"},
        {1'000, "1,000"},
        {-1'234'567, "-1,234,567"},  // negatives never shorten
        {999'999, "999,999"},
        {1'000'000, "1,000K"},
        {999'999'999, "999,999K"},
        {1'000'000'000, "1,000M"},
        {2'500'000'000, "2,500M"},
        {999'999'999'999, "999,999M"},
        {1'000'000'000'000, "1,000B"},
        {std::numeric_limits<int64_t>::max(), "9,223,372,036B"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::ConvertNumberToStr(c.value), c.text) << c.value;
}

TEST(HelperTextTest, DurationTexts) {
    // Zero minutes are written only between hours and seconds: 3605 is 1h0m5s, while 3660 ends
    // after the minutes. There is no day unit, so 90061 = 25 * 3600 + 60 + 1 starts with 25h.
    const NumberCase cases[] = {
        {0, "0s"},      {-5, "-5s"},      {59, "59s"},    {60, "1m"},
        {61, "1m1s"},   {3599, "59m59s"}, {3600, "1h"},   {3605, "1h0m5s"},
        {3660, "1h1m"}, {3661, "1h1m1s"}, {90000, "25h"}, {90061, "25h1m1s"},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::ConvertSecondToStr(c.value), c.text) << c.value;
}

TEST(HelperTextTest, Md5Vectors) {
    struct Case {
        std::string input;
        std::string digest;
    };
    // Outside ASCII each UTF-16 unit is one "?": "é" and "日" one each, "😀" two, and a broken
    // UTF-8 byte one.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"caf\xC3\xA9", "333027b148fc48b3494f9b895f9c857a"},
        {"\xE6\x97\xA5", "d1457b72c3fb323a2671125aef3eab5d"},
        {"a\xF0\x9F\x98\x80", "dd59fecedd4c2bf8682c6cc05f051f53"},
        {"a\xFF"
         "b",
         "0166d849f21a9d699d896ea2a79a375f"},
    };
    for (const auto& c : cases) {
        const std::string digest = Helper::CreateMD5(c.input);
        EXPECT_EQ(digest, c.digest) << c.input;
        EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos) << digest;
    }
}

TEST(HelperTextTest, EscapeUrlWritesSpacesAsPercent20) {
    EXPECT_EQ(Helper::MyEscapeURL("a b"), "a%20b");
    // A literal plus is escaped too, so it cannot be mistaken for an encoded space.
    EXPECT_EQ(Helper::MyEscapeURL("a+b"), "a%2Bb");
    EXPECT_EQ(Helper::MyEscapeURL("x=1&y=2"), "x%3D1%26y%3D2");
    EXPECT_EQ(Helper::MyEscapeURL("Az09-_.~"), "Az09-_.~");
    // Outside ASCII each UTF-8 byte is escaped separately, so this one character becomes two
    // groups.
    EXPECT_EQ(Helper::MyEscapeURL("\xC3\xA9"), "%C3%A9");
}

}  // namespace
}  // namespace ramparion
