/*
 * Checks a countdown that stores a length in seconds and a start time and works out what is left
 * from the current clock on every read. The fixture installs a fake clock set to a fixed UTC time,
 * so the tests move time by calling Advance instead of waiting. The results are read as whole
 * seconds, as single components and as two text formats.
 */
#include "framework/TimeCountdown.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"

namespace ramparion {
namespace {

using engine::TimeSpan;

class TimeCountdownTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Clock::SetCurrent(clock); }
    // The clock is global, so it is taken out again to keep the fake time from reaching other
    // tests.
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }
    engine::DateTimeOffset Now() const { return clock->UtcNowOffset(); }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        engine::DateTime(2026, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc));
};

TEST_F(TimeCountdownTest, SecondsUntilZeroTruncatesAndGoesNegative) {
    const auto countdown = TimeCountdown::Create(90, Now());
    struct Case {
        double elapsed;
        int32_t left;
        bool zero;
    };
    double at = 0;
    // The fraction is cut towards zero: 30.4 s elapsed leaves 59.6, read as 59, and 90.7 leaves
    // -0.7, read as 0. IsZero follows the cut value, so it is already true at 89.5 with half a
    // second to go.
    for (const Case c : {Case{0, 90, false}, Case{30.4, 59, false}, Case{89.5, 0, true},
                         Case{90.7, 0, true}, Case{95, -5, true}}) {
        // The elapsed column counts from the start but Advance takes a step, so the third row
        // moves the clock by 89.5 - 30.4 = 59.1 s.
        clock->Advance(TimeSpan::FromSeconds(c.elapsed - at));
        at = c.elapsed;
        EXPECT_EQ(countdown.SecondsUntilZero(), c.left) << c.elapsed;
        EXPECT_EQ(countdown.IsZero(), c.zero) << c.elapsed;
    }
}

TEST_F(TimeCountdownTest, UnsetStartReadsZeroAndFarStartsDoNotOverflow) {
    // The minimum date means that no start was set and reads as zero. Treated as an ordinary old
    // start it would give a huge negative number, as in the next case.
    const auto unset = TimeCountdown::Create(28800, engine::DateTimeOffset::MinValue());
    EXPECT_EQ(unset.SecondsUntilZero(), 0);
    EXPECT_TRUE(unset.IsZero());
    EXPECT_EQ(unset.TimeStrCountdownUntilZero(), "00:00");

    // Starts a century away: the seconds stop at the 32-bit limits instead of wrapping.
    const auto old = TimeCountdown::Create(28800, Now().AddYears(-100));
    EXPECT_EQ(old.SecondsUntilZero(), INT32_MIN);
    EXPECT_TRUE(old.IsZero());
    const auto future = TimeCountdown::Create(28800, Now().AddYears(100));
    EXPECT_EQ(future.SecondsUntilZero(), INT32_MAX);
    EXPECT_FALSE(future.IsZero());
}

TEST_F(TimeCountdownTest, ExplicitSecondsStartNow) {
    // This constructor takes no start time and uses the clock's current time, unlike Create.
    const TimeCountdown countdown(60);
    EXPECT_EQ(countdown.UTCTimeSaveCache, Now());
    clock->Advance(TimeSpan::FromSeconds(10));
    EXPECT_EQ(countdown.SecondsUntilZero(), 50);
}

TEST_F(TimeCountdownTest, Texts) {
    struct Case {
        int32_t seconds;
        std::string text;
        std::string text2;
    };
    // The first text shows hours from 3600 s and days from 86400 s on, while the second has a
    // fixed day, hour and minute part and cuts off the seconds, so 59 s gives "00d 00h 00m". For
    // 93784 s the parts are 86400 + 2 * 3600 + 3 * 60 + 4.
    const Case cases[] = {
        {59, "00:59", "00d 00h 00m"},          {3599, "59:59", "00d 00h 59m"},
        {3600, "01:00:00", "00d 01h 00m"},     {90000, "01:01:00:00", "01d 01h 00m"},  // 25 hours
        {93784, "01:02:03:04", "01d 02h 03m"}, {0, "00:00", "00d 00h 00m"},
        {-5, "00:05", "00d 00h 00m"},  // no sign
    };
    for (const auto& c : cases) {
        const auto countdown = TimeCountdown::Create(c.seconds, Now());
        EXPECT_EQ(countdown.TimeStrCountdownUntilZero(), c.text) << c.seconds;
        EXPECT_EQ(countdown.TimeStrCountdownUntilZero2(), c.text2) << c.seconds;
    }
}

TEST_F(TimeCountdownTest, ComponentsAndClockFormatWithoutDays) {
    const auto countdown = TimeCountdown::Create(93784, Now());
    EXPECT_EQ(countdown.TimeDays(), 1);
    EXPECT_EQ(countdown.TimeHours(), 2);
    EXPECT_EQ(countdown.TimeMinutes(), 3);
    EXPECT_EQ(countdown.TimeSeconds(), 4);
    // The day is dropped and not added to the hours, so 25 hours show as one.
    EXPECT_EQ(TimeCountdown::FormatClock(TimeSpan::FromHours(25), false, true), "01:00:00");
}

TEST_F(TimeCountdownTest, ReadsTheClockAfterAJumpBack) {
    const auto countdown = TimeCountdown::Create(100, Now());
    clock->Advance(TimeSpan::FromSeconds(-50));  // the device time moved back
    // 100 - (-50) = 150: the time left is not capped at the original length.
    EXPECT_EQ(countdown.SecondsUntilZero(), 150);
}

}  // namespace
}  // namespace ramparion
