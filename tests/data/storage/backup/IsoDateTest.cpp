/*
 * Checks that IsoDate turns a date with offset into one exact text and reads it back unchanged,
 * fraction and offset included. A table of value and text pairs drives both directions, a second
 * test reads spellings that Format does not produce for these values, and a third lists texts that
 * Parse must refuse with std::invalid_argument.
 */
#include "data/storage/backup/IsoDate.h"

#include <gtest/gtest.h>

namespace ramparion::DiskData {
namespace {

// The clock fields are the local time at the given offset, not UTC: 10:20:30 with 420 minutes is
// printed as 10:20:30+07:00. Extra ticks are 100 ns units, so 5'000'000 gives the fraction .5.
engine::DateTimeOffset At(int y, int mo, int d, int h, int mi, int s, int offsetMinutes,
                          int64_t extraTicks = 0) {
    return engine::DateTimeOffset(engine::DateTime(y, mo, d, h, mi, s).Ticks() + extraTicks,
                                  engine::TimeSpan::FromMinutes(offsetMinutes));
}

TEST(IsoDateTest, FormatsAndReadsBack) {
    struct Case {
        engine::DateTimeOffset value;
        const char* text;
    };
    const Case cases[] = {
        {engine::DateTimeOffset(), "0001-01-01T00:00:00+00:00"},
        {At(2024, 5, 1, 10, 20, 30, 420), "2024-05-01T10:20:30+07:00"},
        {At(2024, 5, 1, 10, 20, 30, -210), "2024-05-01T10:20:30-03:30"},
        {At(2024, 5, 1, 10, 20, 30, 0, 5'000'000), "2024-05-01T10:20:30.5+00:00"},
        {At(2024, 5, 1, 10, 20, 30, 60, 1), "2024-05-01T10:20:30.0000001+01:00"},
        {At(9999, 12, 31, 23, 59, 59, 0, 9'999'999), "9999-12-31T23:59:59.9999999+00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsoDate::Format(c.value), c.text);
        EXPECT_TRUE(IsoDate::Parse(c.text).EqualsExact(c.value));
    }
}

TEST(IsoDateTest, ReadsOtherSpellingsOfTheSameInstant) {
    EXPECT_TRUE(IsoDate::Parse("2024-05-01T10:20:30Z").EqualsExact(At(2024, 5, 1, 10, 20, 30, 0)));
    EXPECT_TRUE(IsoDate::Parse("2024-05-01T10:20:30.12+00:00")
                    .EqualsExact(At(2024, 5, 1, 10, 20, 30, 0, 1'200'000)));
}

TEST(IsoDateTest, RefusesDamagedTexts) {
    // Some of these differ from a valid text in one detail: eight fraction digits where seven are
    // the limit, a dot without digits, an offset without its colon, a trailing space. Midnight of
    // 0001-01-01 at +01:00 is well formed, but its UTC instant would lie an hour before year 1.
    for (const char* text :
         {"", "2024-05-01", "2024-05-01T10:20:30", "2024-05-01 10:20:30+00:00",
          "2024-02-30T10:20:30+00:00", "2024-05-01T25:20:30+00:00", "2024-05-01T10:20:30.+00:00",
          "2024-05-01T10:20:30.12345678+00:00", "2024-05-01T10:20:30+0700",
          "2024-05-01T10:20:30+15:00", "2024-05-01T10:20:30+00:00 ", "0001-01-01T00:00:00+01:00",
          "x024-05-01T10:20:30+00:00"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(IsoDate::Parse(text), std::invalid_argument);
    }
}

}  // namespace
}  // namespace ramparion::DiskData
