/*
 * Checks calendar arithmetic, text and Unix time on a tick count that starts at 0001-01-01. Known
 * dates with fixed tick values anchor the scale, and a walk over the whole range then compares the
 * date parts with each other, so an error would have to agree in several places to slip through.
 * Arithmetic, formatting and parsing follow as tables of cases, with the edges of the range and
 * the error types checked beside them.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/DatePrinters.h"

#include <stdexcept>

namespace engine {
namespace {

// Quoted characters are copied as they stand. There is no field for fractions of a second, which
// matters for the round trip.
constexpr const char* kStorePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";

TEST(DateTimeTest, CalendarDatesToTicks) {
    struct Case {
        DateTime date;
        int64_t ticks;
        DayOfWeek weekday;
        int32_t dayOfYear;
    };
    // The day of year depends on leap years: 1 March 1600 is 31 + 29 + 1 = 61. The last date stops
    // at .999 s, 9,999 ticks of 100 ns short of the maximum.
    const Case cases[] = {
        {DateTime(1, 1, 1), 0, DayOfWeek::Monday, 1},
        {DateTime(1600, 3, 1), 504'646'848'000'000'000, DayOfWeek::Wednesday, 61},
        {DateTime(1970, 1, 1), DateTime::UnixEpochTicks, DayOfWeek::Thursday, 1},
        {DateTime(2000, 2, 29, 12, 30, 15), 630'874'242'150'000'000, DayOfWeek::Tuesday, 60},
        {DateTime(2026, 12, 26, 15, 4, 5), 639'338'942'450'000'000, DayOfWeek::Saturday, 360},
        {DateTime(9999, 12, 31, 23, 59, 59, 999, DateTimeKind::Unspecified),
         DateTime::MaxTicks - 9'999, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(c.date.Ticks(), c.ticks);
        EXPECT_EQ(c.date.DayOfWeek(), c.weekday);
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear);
    }
}

TEST(DateTimeTest, LeapYears) {
    struct Case {
        int32_t year;
        bool leap;
    };
    // Centuries are leap years only when divisible by 400, so 100 and 1900 are not, while 400 and
    // 2000 are.
    const Case cases[] = {{1, false},    {4, true},    {100, false},  {400, true},
                          {1900, false}, {2000, true}, {2023, false}, {2024, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
        EXPECT_EQ(DateTime(c.year, 12, 31).DayOfYear(), c.leap ? 366 : 365) << c.year;
    }
}

TEST(DateTimeTest, InvalidDatesThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST(DateTimeTest, ComponentsRoundTripAcrossTheWholeRange) {
    // Steps through every era with an odd stride so all months and weekdays come up.
    const int64_t stride = 997 * TimeSpan::TicksPerDay + 12'345'678'901;
    DateTime previous;
    for (int64_t t = 0; t <= DateTime::MaxTicks; t += stride) {
        DateTime d(t);
        DateTime rebuilt(d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(), d.Second(),
                         d.Millisecond(), DateTimeKind::Unspecified);
        // The constructor takes whole milliseconds, so the ticks below that are cut from the
        // expected value.
        ASSERT_EQ(rebuilt.Ticks(), t - t % TimeSpan::TicksPerMillisecond) << t;
        ASSERT_EQ(DateTime(d.Year(), 1, 1).AddDays(d.DayOfYear() - 1), d.Date()) << t;
        if (t > 0) {
            int64_t days = d.Date().Ticks() / TimeSpan::TicksPerDay -
                           previous.Date().Ticks() / TimeSpan::TicksPerDay;
            ASSERT_EQ((static_cast<int>(previous.DayOfWeek()) + days) % 7,
                      static_cast<int>(d.DayOfWeek()));
        }
        previous = d;
    }
}

TEST(DateTimeTest, AddingRoundsAndChecksTheRange) {
    DateTime base(2024, 1, 31, 10, 0, 0);
    struct Case {
        DateTime result;
        DateTime expected;
    };
    // AddSeconds rounds to the nearest millisecond with halves away from zero: 0.0004 s adds
    // nothing, 0.0005 s adds 1 ms, -0.0005 s takes 1 ms off. AddMonths keeps the day where it can
    // and otherwise uses the month's last: 31 January plus 1 month is 29 February 2024, plus 13 is
    // 28 February 2025.
    const Case cases[] = {
        {base.AddSeconds(0.0004), base},
        {base.AddSeconds(0.0005), base.AddTicks(TimeSpan::TicksPerMillisecond)},
        {base.AddSeconds(-0.0005), base.AddTicks(-TimeSpan::TicksPerMillisecond)},
        {base.AddHours(14), DateTime(2024, 2, 1, 0, 0, 0)},
        {base.AddDays(-31), DateTime(2023, 12, 31, 10, 0, 0)},
        {base.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0)},
        {base.AddMonths(13), DateTime(2025, 2, 28, 10, 0, 0)},
        {base.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0)},
        {DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28)},
        {base + TimeSpan::FromMinutes(90), DateTime(2024, 1, 31, 11, 30, 0)},
        {base - TimeSpan::FromDays(1), DateTime(2024, 1, 30, 10, 0, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.result.ToString(kStorePattern);

    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddMonths(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan::MinValue(), std::out_of_range);
    // 1e20 days would not fit a 64-bit integer, so this probes the conversion from double as well
    // as the date range.
    EXPECT_THROW(base.AddDays(1e20), std::out_of_range);
    EXPECT_EQ(base.AddDays(1).Kind(), DateTimeKind::Unspecified);
}

TEST(DateTimeTest, DifferenceDateAndKind) {
    DateTime a(2024, 3, 10, 6, 30, 0, DateTimeKind::Utc);
    DateTime b(2024, 3, 9, 18, 0, 0, DateTimeKind::Local);
    // Kinds are not converted: 06:30 minus 18:00 the day before is 12:30, though one is UTC and
    // the other local.
    EXPECT_EQ(a - b, TimeSpan(12, 30, 0));
    EXPECT_EQ(a.Date(), DateTime(2024, 3, 10));
    EXPECT_EQ(a.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(a.TimeOfDay(), TimeSpan(6, 30, 0));
    // Comparisons look at ticks only.
    EXPECT_EQ(DateTime::SpecifyKind(a, DateTimeKind::Local), a);
    EXPECT_GT(a, b);
}

TEST(DateTimeTest, UnixSeconds) {
    struct Case {
        DateTime date;
        int64_t seconds;
    };
    // Half a second before 1970 gives -1, so the result rounds down, not towards zero.
    // 2,147,483,648 is 2^31, one more than a signed 32-bit count holds.
    const Case cases[] = {
        {DateTime(1970, 1, 1), 0},
        {DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc), -1},
        {DateTime(2038, 1, 19, 3, 14, 8), 2'147'483'648},
        {DateTime::MinValue(), -62'135'596'800},
    };
    for (const auto& c : cases) EXPECT_EQ(c.date.ToUnixSeconds(), c.seconds) << c.seconds;
    DateTime back = DateTime::FromUnixSeconds(2'147'483'648);
    EXPECT_EQ(back, DateTime(2038, 1, 19, 3, 14, 8));
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).Ticks(),
              DateTime::UnixEpochTicks - TimeSpan::TicksPerMillisecond);
    // One second before year 1, and below it the first second of year 10000.
    EXPECT_THROW(DateTime::FromUnixSeconds(-62'135'596'801), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(253'402'300'800), std::out_of_range);
}

TEST(DateTimeTest, Formats) {
    DateTime d(2026, 12, 26, 15, 4, 5, 70, DateTimeKind::Utc);
    struct Case {
        DateTime date;
        const char* format;
        const char* text;
    };
    // F drops trailing zeros, and the point with them when nothing is left: .070 gives 05.07 with
    // FFF and 05 with F. The percent sign lets a single d stand as a day number, a backslash
    // copies the next character, and hh shows midnight as 12.
    const Case cases[] = {
        {d, kStorePattern, "2026-12-26T15:04:05"},
        {DateTime::MinValue(), kStorePattern, "0001-01-01T00:00:00"},
        {d, "dddd, MMMM d yyyy h:mm tt", "Saturday, December 26 2026 3:04 PM"},
        {d, "ddd MMM yy", "Sat Dec 26"},
        {d, "HH:mm:ss.fff", "15:04:05.070"},
        {d, "ss.FFF|ss.F", "05.07|05"},
        {d.AddMilliseconds(-70), "ss.FFF", "05"},
        {d, "yyyy-MM-ddTHH:mm:ssK", "2026-12-26T15:04:05Z"},
        {d, "%d \\y\"d\"", "26 yd"},
        {DateTime(2026, 1, 2, 0, 5, 9), "M/d H:m:s hh", "1/2 0:5:9 12"},
        {d, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.date.ToString(c.format), c.text) << c.format;
    EXPECT_EQ(d.ToString(), "12/26/2026 15:04:05");
    EXPECT_THROW(d.ToString("'open"), std::invalid_argument);
    EXPECT_THROW(DateTime::SpecifyKind(d, DateTimeKind::Local).ToString("zzz"),
                 std::invalid_argument);
}

TEST(DateTimeTest, ParseExactReadsItsPatternOnly) {
    struct Case {
        const char* text;
        const char* format;
        std::optional<DateTime> expected;
    };
    // The text must match in full: a one-digit month under MM, a trailing Z and 29 February 2023
    // each give nothing. Two-digit years split by century, 26 to 2026 and 75 to 1975. 12 AM is
    // hour 0, and date parts the pattern lacks become 1.
    const Case cases[] = {
        {"2026-12-26T15:04:05", kStorePattern, DateTime(2026, 12, 26, 15, 4, 5)},
        {"0001-01-01T00:00:00", kStorePattern, DateTime::MinValue()},
        {"2024-02-29T23:59:59", kStorePattern, DateTime(2024, 2, 29, 23, 59, 59)},
        {"2023-02-29T00:00:00", kStorePattern, std::nullopt},
        {"2024-1-01T00:00:00", kStorePattern, std::nullopt},
        {"2024-01-01T00:00:00Z", kStorePattern, std::nullopt},
        {"2024-01-01 00:00:00", kStorePattern, std::nullopt},
        {"2024-01-01T24:00:00", kStorePattern, std::nullopt},
        {"", kStorePattern, std::nullopt},
        {"1/2/26 3:04 PM", "M/d/yy h:mm tt", DateTime(2026, 1, 2, 15, 4, 0)},
        {"12/2/75 12:00 AM", "M/d/yy h:mm tt", DateTime(1975, 12, 2)},
        {"05.125", "ss.fff", DateTime(1, 1, 1, 0, 0, 5, 125, DateTimeKind::Unspecified)},
    };
    for (const auto& c : cases) {
        auto parsed = DateTime::TryParseExact(c.text, c.format);
        EXPECT_EQ(parsed, c.expected) << c.text;
    }
    EXPECT_EQ(DateTime::ParseExact("2026-12-26T15:04:05", kStorePattern, DateTimeKind::Utc).Kind(),
              DateTimeKind::Utc);
    try {
        DateTime::ParseExact("bad", kStorePattern);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "String 'bad' was not recognized as a valid DateTime.");
    }
}

TEST(DateTimeTest, StorePatternRoundTripsToTheSecond) {
    const DateTime samples[] = {DateTime::MinValue(), DateTime(1999, 12, 31, 23, 59, 59),
                                DateTime(2024, 2, 29, 0, 0, 1), DateTime::MaxValue()};
    for (DateTime d : samples) {
        // The pattern drops fractions, so the expected value is cut to the second: the maximum
        // comes back as 23:59:59.
        DateTime whole(d.Ticks() - d.Ticks() % TimeSpan::TicksPerSecond);
        EXPECT_EQ(DateTime::ParseExact(d.ToString(kStorePattern), kStorePattern), whole);
    }
}

}  // namespace
}  // namespace engine
