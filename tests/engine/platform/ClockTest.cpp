/*
 * Checks the clocks' time zone arithmetic by pinning a fake clock to a chosen UTC instant and
 * zone, then comparing local time, offset and daylight flag with values worked out by hand.
 * Transitions are crossed by setting the clock one second before the change and advancing it by
 * one second. Conversions back to UTC are tested in skipped and repeated hours and at the ends of
 * the date range. The system clock tests steer the zone through TZ, and the swap test replaces the
 * process-wide current clock and puts the default back.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include "engine/core/DatePrinters.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/LogCapture.h"
#include "engine/core/ScopedEnv.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/SystemClock.h"

namespace engine {
namespace {

using engine::testing::ScopedEnv;

// Marks the value as UTC. Equality between dates does not look at the kind, since a UTC value is
// compared with an unmarked one further down, so the tests check Kind() separately where it
// matters.
DateTime Utc(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi, int32_t s) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

TEST(FakeClockTest, CrossingSpringForwardInBerlin) {
    // At +01:00 this instant reads 01:59:59. One second later it is 01:00:00 UTC, the offset
    // becomes +02:00, and the local clock jumps to 03:00:00 without showing any time in the 02:00
    // hour.
    FakeClock clock(Utc(2025, 3, 30, 0, 59, 59), "Europe/Berlin");
    EXPECT_EQ(clock.Now(), DateTime(2025, 3, 30, 1, 59, 59));
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(clock.UtcOffset(clock.UtcNow()), TimeSpan(1, 0, 0));
    EXPECT_FALSE(clock.IsDaylightSavingTime(clock.UtcNow()));

    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(clock.Now(), DateTime(2025, 3, 30, 3, 0, 0));
    EXPECT_EQ(clock.UtcOffset(clock.UtcNow()), TimeSpan(2, 0, 0));
    // The standard offset leaves out daylight saving, so it stays at one hour while the actual
    // offset is two.
    EXPECT_EQ(clock.StandardOffset(), TimeSpan(1, 0, 0));
    EXPECT_TRUE(clock.IsDaylightSavingTime(clock.UtcNow()));
    EXPECT_EQ(clock.NowOffset().Offset(), TimeSpan(2, 0, 0));
    EXPECT_EQ(clock.NowOffset().UtcDateTime(), clock.UtcNow());
}

TEST(FakeClockTest, CrossingFallBackRepeatsAnHour) {
    // Still at +02:00, so 00:59:59 UTC reads 02:59:59. A second later the offset is +01:00 and
    // 01:00:00 UTC reads 02:00:00, which means local time runs backwards while UTC moves on.
    FakeClock clock(Utc(2025, 10, 26, 0, 59, 59), "Europe/Berlin");
    EXPECT_EQ(clock.Now(), DateTime(2025, 10, 26, 2, 59, 59));
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(clock.Now(), DateTime(2025, 10, 26, 2, 0, 0));
    EXPECT_EQ(clock.UtcOffset(clock.UtcNow()), TimeSpan(1, 0, 0));
    EXPECT_EQ(clock.StandardOffset(), TimeSpan(1, 0, 0));
}

// Today is the local calendar day, which differs from the UTC date around midnight.
TEST(FakeClockTest, TodayIsLocalMidnightAtTheLocalOffset) {
    struct Case {
        const char* zone;
        DateTime utc;
        DateTime localMidnight;
        TimeSpan offset;
    };
    // The first case is 00:30 on 2 July in Berlin, a day ahead of UTC. The second is 21:00 on 1
    // July in New York, a day behind.
    const Case cases[] = {
        {"Europe/Berlin", Utc(2025, 7, 1, 22, 30, 0), DateTime(2025, 7, 2, 0, 0, 0),
         TimeSpan(2, 0, 0)},
        {"America/New_York", Utc(2025, 7, 2, 1, 0, 0), DateTime(2025, 7, 1, 0, 0, 0),
         TimeSpan(-4, 0, 0)},
        {"UTC", Utc(2025, 7, 1, 23, 59, 59), DateTime(2025, 7, 1, 0, 0, 0), TimeSpan()},
        // Spring-forward day: the day began at +01:00, but today carries the offset of now.
        {"Europe/Berlin", Utc(2025, 3, 30, 12, 0, 0), DateTime(2025, 3, 30, 0, 0, 0),
         TimeSpan(2, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        FakeClock clock(c.utc, c.zone);
        const DateTimeOffset today = clock.Today();
        EXPECT_EQ(today.ClockDateTime(), c.localMidnight);
        EXPECT_EQ(today.Offset(), c.offset);
    }
}

TEST(FakeClockTest, OffsetsAcrossZonesAndYears) {
    struct Case {
        const char* zone;
        DateTime utc;
        TimeSpan offset, standard;
    };
    // Each row gives the offset in force at the instant and the standard offset. They differ only
    // in daylight time: Sydney in January has 11 and 10 hours. Lord Howe moves by half an hour, so
    // code that assumes a whole-hour shift fails there.
    const Case cases[] = {
        {"UTC", Utc(2025, 7, 1, 12, 0, 0), TimeSpan(), TimeSpan()},
        {"Asia/Tokyo", Utc(2025, 7, 1, 12, 0, 0), TimeSpan(9, 0, 0), TimeSpan(9, 0, 0)},
        {"America/New_York", Utc(2025, 7, 1, 12, 0, 0), TimeSpan(-4, 0, 0), TimeSpan(-5, 0, 0)},
        {"America/New_York", Utc(2025, 12, 1, 12, 0, 0), TimeSpan(-5, 0, 0), TimeSpan(-5, 0, 0)},
        {"Australia/Sydney", Utc(2025, 1, 15, 0, 0, 0), TimeSpan(11, 0, 0), TimeSpan(10, 0, 0)},
        {"Asia/Kolkata", Utc(2025, 1, 15, 0, 0, 0), TimeSpan(5, 30, 0), TimeSpan(5, 30, 0)},
        // Past the changes the database lists, the zone's rule for later years applies.
        {"Europe/Berlin", Utc(2045, 7, 1, 12, 0, 0), TimeSpan(2, 0, 0), TimeSpan(1, 0, 0)},
        {"Europe/Berlin", Utc(2045, 12, 1, 12, 0, 0), TimeSpan(1, 0, 0), TimeSpan(1, 0, 0)},
        {"Australia/Sydney", Utc(2050, 1, 15, 0, 0, 0), TimeSpan(11, 0, 0), TimeSpan(10, 0, 0)},
        {"Australia/Lord_Howe", Utc(2045, 1, 15, 0, 0, 0), TimeSpan(11, 0, 0), TimeSpan(10, 30, 0)},
        {"Australia/Lord_Howe", Utc(2045, 7, 15, 0, 0, 0), TimeSpan(10, 30, 0),
         TimeSpan(10, 30, 0)},
        {"Asia/Tehran", Utc(2045, 7, 15, 0, 0, 0), TimeSpan(3, 30, 0), TimeSpan(3, 30, 0)},
        {"America/Sao_Paulo", Utc(2045, 1, 15, 0, 0, 0), TimeSpan(-3, 0, 0), TimeSpan(-3, 0, 0)},
    };
    for (const auto& c : cases) {
        FakeClock clock(c.utc, c.zone);
        SCOPED_TRACE(c.zone);
        EXPECT_EQ(clock.ZoneName(), c.zone);
        EXPECT_EQ(clock.UtcOffset(c.utc), c.offset);
        EXPECT_EQ(clock.StandardOffset(), c.standard);
        // The round trip is exact because none of these instants falls in a repeated local hour,
        // where the earlier pass would come back an hour late.
        EXPECT_EQ(clock.ToUtc(clock.Now()), c.utc);
    }
}

TEST(FakeClockTest, CrossingChangesInLaterYears) {
    // 06:59:59 UTC at -05:00 is 01:59:59, and the next second is 03:00:00 at -04:00. In November
    // 05:59:59 UTC is 01:59:59 at -04:00, then 01:00:00 at -05:00.
    FakeClock clock(Utc(2040, 3, 11, 6, 59, 59), "America/New_York");
    EXPECT_EQ(clock.Now(), DateTime(2040, 3, 11, 1, 59, 59));
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(clock.Now(), DateTime(2040, 3, 11, 3, 0, 0));
    EXPECT_EQ(clock.StandardOffset(), TimeSpan(-5, 0, 0));
    EXPECT_TRUE(clock.IsDaylightSavingTime(clock.UtcNow()));
    clock.Set(Utc(2040, 11, 4, 5, 59, 59));
    EXPECT_EQ(clock.Now(), DateTime(2040, 11, 4, 1, 59, 59));
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(clock.Now(), DateTime(2040, 11, 4, 1, 0, 0));
    // Skipped and repeated clock times read at the standard offset.
    EXPECT_EQ(clock.ToUtc(DateTime(2040, 3, 11, 2, 30, 0)), Utc(2040, 3, 11, 7, 30, 0));
    // 01:30 happens twice on this day. At -05:00 it is 06:30 UTC; the first pass, at -04:00, would
    // have been 05:30.
    EXPECT_EQ(clock.ToUtc(DateTime(2040, 11, 4, 1, 30, 0)), Utc(2040, 11, 4, 6, 30, 0));
    EXPECT_EQ(clock.ToUtc(DateTime(2040, 7, 1, 12, 0, 0)), Utc(2040, 7, 1, 16, 0, 0));
}

TEST(FakeClockTest, LocalToUtcAroundTransitions) {
    FakeClock clock(Utc(2025, 1, 1, 0, 0, 0), "Europe/Berlin");
    struct Case {
        DateTime local;
        DateTime utc;
    };
    // In Berlin noon in July is at +02:00, hence 10:00 UTC, while both 02:30 cases use +01:00 and
    // give 01:30. The last row is already UTC and must come back unshifted.
    const Case cases[] = {
        {DateTime(2025, 7, 1, 12, 0, 0), Utc(2025, 7, 1, 10, 0, 0)},
        // Skipped by spring forward: read at the standard offset.
        {DateTime(2025, 3, 30, 2, 30, 0), Utc(2025, 3, 30, 1, 30, 0)},
        // Seen twice at fall back: read as standard time.
        {DateTime(2025, 10, 26, 2, 30, 0), Utc(2025, 10, 26, 1, 30, 0)},
        {Utc(2025, 7, 1, 12, 0, 0), Utc(2025, 7, 1, 12, 0, 0)},
    };
    for (const auto& c : cases) {
        DateTime utc = clock.ToUtc(c.local);
        EXPECT_EQ(utc, c.utc) << c.local.ToString();
        EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    }
    // A value already marked local is not shifted a second time.
    DateTime local = DateTime(2025, 7, 1, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(clock.ToLocal(local), local);
}

TEST(FakeClockTest, ZeroDateStaysInRangeInAnyZone) {
    FakeClock west(Utc(2025, 1, 1, 0, 0, 0), "America/New_York");
    // Five hours before the smallest date cannot be represented, so the result stops at the
    // minimum. Tokyo meets the same limit going to UTC, and passes the maximum when nine hours are
    // added to 23:00 on the last day.
    EXPECT_EQ(west.ToLocal(DateTime::MinValue()), DateTime::MinValue());
    FakeClock east(Utc(2025, 1, 1, 0, 0, 0), "Asia/Tokyo");
    EXPECT_EQ(east.ToUtc(DateTime::MinValue()), DateTime::MinValue());
    EXPECT_EQ(east.ToLocal(DateTime::MaxValue().Date().AddHours(23)), DateTime::MaxValue());
}

TEST(FakeClockTest, SetAdvanceAndBadInput) {
    FakeClock clock;
    // A date without a kind is taken as UTC, but one marked local is refused with an exception. A
    // negative advance moves the clock back.
    clock.Set(DateTime(2030, 5, 6));
    EXPECT_EQ(clock.UtcNow(), DateTime(2030, 5, 6));
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    clock.Advance(-TimeSpan::FromDays(1));
    EXPECT_EQ(clock.UtcNow(), DateTime(2030, 5, 5));
    EXPECT_THROW(clock.Set(DateTime(2030, 5, 6, DateTimeKind::Local)), std::invalid_argument);
    try {
        FakeClock bad(DateTime(2030, 5, 6), "Mars/Olympus");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unknown time zone Mars/Olympus");
    }
}

TEST(ClockTest, CurrentIsSwappable) {
    auto fake = std::make_shared<FakeClock>(Utc(2031, 2, 3, 4, 5, 6), "Asia/Tokyo");
    // The current clock is shared by the whole process, so passing null at the end matters: it
    // brings back a system clock, and later tests do not see the fake one.
    Clock::SetCurrent(fake);
    EXPECT_EQ(&Clock::Current(), fake.get());
    EXPECT_EQ(Clock::Current().Now(), DateTime(2031, 2, 3, 13, 5, 6));
    Clock::SetCurrent(nullptr);
    EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::Current()), nullptr);
}

TEST(SystemClockTest, ZoneFromTzVariable) {
    struct Case {
        const char* tz;
        const char* zone;
    };
    // TZ may hold a plain name, a name after a colon, or a path into the zone database. ZoneName()
    // gives the bare zone name for each of these forms.
    const Case cases[] = {
        {"Asia/Tokyo", "Asia/Tokyo"},
        {":Europe/Berlin", "Europe/Berlin"},
        {"/usr/share/zoneinfo/America/New_York", "America/New_York"},
    };
    for (const auto& c : cases) {
        ScopedEnv env("TZ", c.tz);
        EXPECT_EQ(SystemClock().ZoneName(), c.zone) << c.tz;
    }
}

TEST(SystemClockTest, UnknownTzIsLoggedAndFallsBack) {
    ScopedEnv env("TZ", "Nowhere/Else");
    // Capturing starts before the clock is built, so an error logged during construction is seen
    // as well.
    LogCapture capture;
    SystemClock clock;
    EXPECT_NE(clock.ZoneName(), "Nowhere/Else");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Nowhere/Else"));
}

TEST(SystemClockTest, ReadsTheRealTimeInUtc) {
    SystemClock clock;
    auto unix = std::chrono::duration_cast<std::chrono::seconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count();
    DateTime now = clock.UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    // The two readings are taken one after the other and cut to whole seconds, so they may differ
    // slightly; five seconds leaves room for a slow machine.
    EXPECT_NEAR(static_cast<double>(now.ToUnixSeconds()), static_cast<double>(unix), 5.0);
}

}  // namespace
}  // namespace engine
