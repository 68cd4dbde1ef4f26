/*
 * Checks a signed duration counted in ticks: its split into parts, the rounding of fractional
 * input, overflow errors, arithmetic and text form. Most of the expected values stand in tables of
 * cases that a loop runs through.
 */
#include "engine/core/TimeSpan.h"

#include <gtest/gtest.h>

#include "engine/core/DatePrinters.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

TEST(TimeSpanTest, ComponentsTruncateAndKeepTheSign) {
    struct Case {
        TimeSpan span;
        int32_t days, hours, minutes, seconds, millis;
    };
    // Parts carry upwards: for 25 h 61 min 61 s, the seconds give 1 min 1 s, the 62 minutes 1 h 2
    // min and the 26 hours 1 day 2 h. Each part has the sign of the whole, and one tick less than
    // a millisecond shows as zero.
    const Case cases[] = {
        {TimeSpan(1, 2, 3, 4, 5), 1, 2, 3, 4, 5},
        {-TimeSpan(1, 2, 3, 4, 5), -1, -2, -3, -4, -5},
        {TimeSpan(0, 25, 61, 61), 1, 2, 2, 1, 0},
        {TimeSpan(TimeSpan::TicksPerMillisecond - 1), 0, 0, 0, 0, 0},
        {TimeSpan::FromHours(-0.5), 0, 0, -30, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span.ToString());
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.millis);
    }
}

TEST(TimeSpanTest, FractionalFactoriesRoundToWholeMilliseconds) {
    struct Case {
        TimeSpan span;
        int64_t millis;
    };
    // Halves round away from zero: 2.5 ms becomes 3 and -1000.5 ms becomes -1001, while 0.4 ms
    // becomes 0.
    const Case cases[] = {
        {TimeSpan::FromSeconds(1.0005), 1001}, {TimeSpan::FromSeconds(-1.0005), -1001},
        {TimeSpan::FromSeconds(0.0004), 0},    {TimeSpan::FromMilliseconds(2.5), 3},
        {TimeSpan::FromMinutes(1.5), 90'000},  {TimeSpan::FromHours(24), 86'400'000},
        {TimeSpan::FromDays(-1), -86'400'000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.span.Ticks(), c.millis * TimeSpan::TicksPerMillisecond) << c.millis;
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
}

TEST(TimeSpanTest, OverflowAndNotANumberThrow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(nan), std::invalid_argument);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), std::overflow_error);
    // The lowest value has no positive counterpart, because the signed range reaches one tick
    // further down than up.
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
    EXPECT_THROW(TimeSpan::MaxValue() * 2.0, std::overflow_error);
    // One tick divided by zero is infinite and counts as overflow; zero divided by zero is not a
    // number and counts as a bad argument.
    EXPECT_THROW(TimeSpan(1) / 0.0, std::overflow_error);
    EXPECT_THROW(TimeSpan(0) / 0.0, std::invalid_argument);
    EXPECT_THROW(TimeSpan(INT32_MAX, 0, 0, 0), std::overflow_error);
}

TEST(TimeSpanTest, ArithmeticAndOrder) {
    TimeSpan a = TimeSpan::FromSeconds(90), b = TimeSpan::FromMinutes(1);
    EXPECT_EQ(a - b, TimeSpan::FromSeconds(30));
    EXPECT_EQ(a + b, TimeSpan::FromSeconds(150));
    EXPECT_EQ(a * 2.0, TimeSpan::FromMinutes(3));
    EXPECT_EQ(a / 3.0, TimeSpan::FromSeconds(30));
    // Dividing by another span gives a plain ratio, 90 s / 60 s = 1.5, while dividing by a number
    // gives a span.
    EXPECT_DOUBLE_EQ(a / b, 1.5);
    EXPECT_EQ((b - a).Duration(), TimeSpan::FromSeconds(30));
    EXPECT_LT(b, a);
    EXPECT_GT(TimeSpan::Zero(), -a);
}

TEST(TimeSpanTest, Text) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Days and the seven-digit fraction appear when they are not zero. The lowest value needs care
    // in formatting, since negating it first would overflow.
    const Case cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan(1, 2, 3, 4, 5), "1.02:03:04.0050000"},
        {-TimeSpan::FromSeconds(1), "-00:00:01"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.ToString(), c.text);
}

}  // namespace
}  // namespace engine
