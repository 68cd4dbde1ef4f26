/*
 * Pins down a clock time paired with its distance from UTC. Equality, order and subtraction go by
 * the instant, while EqualsExact also wants the same offset. The later tests cover rebuilding a
 * value from its ticks and offset, the limits on both, and Unix time and text.
 */
#include "engine/core/DateTimeOffset.h"

#include <gtest/gtest.h>

#include "engine/core/DatePrinters.h"

#include <stdexcept>

namespace engine {
namespace {

TEST(DateTimeOffsetTest, KeepsClockTimeAndOffset) {
    DateTimeOffset berlin(DateTime(2024, 7, 1, 14, 0, 0), TimeSpan(2, 0, 0));
    EXPECT_EQ(berlin.Hour(), 14);
    EXPECT_EQ(berlin.Offset(), TimeSpan(2, 0, 0));
    EXPECT_EQ(berlin.UtcDateTime(), DateTime(2024, 7, 1, 12, 0, 0));
    EXPECT_EQ(berlin.UtcDateTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(berlin.ClockDateTime().Kind(), DateTimeKind::Unspecified);
    // UtcTicks counts the instant and Ticks the clock face: 12:00 against 14:00 for the same
    // value.
    EXPECT_EQ(berlin.UtcTicks(), DateTime(2024, 7, 1, 12, 0, 0).Ticks());
    EXPECT_EQ(berlin.Ticks(), DateTime(2024, 7, 1, 14, 0, 0).Ticks());
}

TEST(DateTimeOffsetTest, SameInstantIsEqualAtAnyOffset) {
    DateTimeOffset utc(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan::Zero());
    DateTimeOffset tokyo = utc.ToOffset(TimeSpan(9, 0, 0));
    DateTimeOffset newYork = utc.ToOffset(TimeSpan(-4, 0, 0));
    // 12:00 UTC is 21:00 at +9 and 8:00 at -4: one instant, two clock times.
    EXPECT_EQ(tokyo.Hour(), 21);
    EXPECT_EQ(newYork.Hour(), 8);
    EXPECT_EQ(tokyo, newYork);
    EXPECT_FALSE(tokyo.EqualsExact(newYork));
    EXPECT_TRUE(tokyo.EqualsExact(tokyo.ToOffset(TimeSpan(9, 0, 0))));
    DateTimeOffset later = newYork.AddMinutes(1);
    EXPECT_LT(tokyo, later);
    EXPECT_EQ(later - tokyo, TimeSpan::FromMinutes(1));
    EXPECT_EQ(later.Offset(), newYork.Offset());
}

TEST(DateTimeOffsetTest, ZeroDateSurvivesAStoreRoundTrip) {
    DateTimeOffset zero;
    EXPECT_EQ(zero, DateTimeOffset::MinValue());
    DateTimeOffset back(zero.Ticks(), zero.Offset());
    EXPECT_TRUE(back.EqualsExact(zero));
    EXPECT_EQ(back.Year(), 1);
    DateTimeOffset stored(DateTime(2025, 3, 30, 3, 0, 0), TimeSpan(2, 0, 0));
    EXPECT_TRUE(DateTimeOffset(stored.Ticks(), stored.Offset()).EqualsExact(stored));
}

TEST(DateTimeOffsetTest, InvalidOffsetsAndRanges) {
    struct Case {
        int64_t clockTicks;
        TimeSpan offset;
        bool outOfRange;  // else invalid_argument
    };
    // An offset must be whole minutes, which is the invalid_argument case, and lie within 14 hours
    // either way. Both clock time and UTC must also fit the date range: MaxTicks at -1 hour would
    // put UTC an hour past the end.
    const Case cases[] = {
        {0, TimeSpan::FromSeconds(30), false},
        {DateTime::UnixEpochTicks, TimeSpan(14, 1, 0), true},
        {DateTime::UnixEpochTicks, TimeSpan(-14, -1, 0), true},
        {0, TimeSpan(1, 0, 0), true},  // UTC would fall before year 1
        {DateTime::MaxTicks, TimeSpan(-1, 0, 0), true},
        {-1, TimeSpan::Zero(), true},
    };
    for (const auto& c : cases) {
        if (c.outOfRange)
            EXPECT_THROW(DateTimeOffset(c.clockTicks, c.offset), std::out_of_range);
        else
            EXPECT_THROW(DateTimeOffset(c.clockTicks, c.offset), std::invalid_argument);
    }
    EXPECT_NO_THROW(DateTimeOffset(DateTime::UnixEpochTicks, TimeSpan(14, 0, 0)));
    // A date marked as UTC contradicts an offset of one hour.
    EXPECT_THROW(DateTimeOffset(DateTime(2024, 1, 1, DateTimeKind::Utc), TimeSpan(1, 0, 0)),
                 std::invalid_argument);
    EXPECT_THROW(DateTimeOffset::MinValue().ToOffset(TimeSpan(-1, 0, 0)), std::out_of_range);
}

TEST(DateTimeOffsetTest, UnixTimeAndText) {
    DateTimeOffset t = DateTimeOffset::FromUnixTimeSeconds(1'700'000'000);
    EXPECT_EQ(t.Offset(), TimeSpan::Zero());
    EXPECT_EQ(t.ToUnixTimeSeconds(), 1'700'000'000);
    // Both parts are negative; -3 and +30 would mean -2:30. The clock goes from 22:13:20 UTC to
    // 18:43:20.
    DateTimeOffset shifted = t.ToOffset(TimeSpan(-3, -30, 0));
    EXPECT_EQ(shifted.ToUnixTimeSeconds(), 1'700'000'000);
    EXPECT_EQ(shifted.ToString(), "11/14/2023 18:43:20 -03:30");
    // K gives the full offset, z the bare hour and zz the hour in two digits.
    EXPECT_EQ(shifted.ToString("yyyy-MM-ddTHH:mm:ssK|z|zz"), "2023-11-14T18:43:20-03:30|-3|-03");
    EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(1'500).ToUnixTimeMilliseconds(), 1'500);
}

}  // namespace
}  // namespace engine
