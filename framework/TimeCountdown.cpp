/*
 * Turns a stored length and start moment into the seconds left, then into clock text. The
 * remaining time goes through SecondsUntilZero, which asks the engine clock anew on each call, so
 * two calls may differ. The text methods therefore take one TimeSpan and derive all their fields
 * from it.
 */
#include "framework/TimeCountdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/platform/Clock.h"

namespace ramparion {

TimeCountdown::TimeCountdown(int32_t seconds)
    : DefaultTimeUntilZero(seconds), UTCTimeSaveCache(engine::Clock::Current().UtcNowOffset()) {}

TimeCountdown TimeCountdown::Create(int32_t defaultTimeUntilZero,
                                    engine::DateTimeOffset utcTimeSaveCache) {
    TimeCountdown countdown;
    countdown.DefaultTimeUntilZero = defaultTimeUntilZero;
    countdown.UTCTimeSaveCache = utcTimeSaveCache;
    return countdown;
}

int32_t TimeCountdown::SecondsUntilZero() const {
    // An unset start (the zero date) is a countdown that never ran, not one over for millennia.
    if (UTCTimeSaveCache == engine::DateTimeOffset::MinValue()) return 0;
    const engine::TimeSpan elapsed = engine::Clock::Current().UtcNowOffset() - UTCTimeSaveCache;
    // With a length of 60 and a start 90.5 s ago, left is -30.5 and the cast below gives -30.
    const double left = DefaultTimeUntilZero - elapsed.TotalSeconds();
    // A start far from now must not overflow the 32-bit seconds.
    return static_cast<int32_t>(std::clamp(left, double{INT32_MIN}, double{INT32_MAX}));
}

engine::TimeSpan TimeCountdown::TimeUntilZero() const {
    return engine::TimeSpan::FromTicks(int64_t{SecondsUntilZero()} *
                                       engine::TimeSpan::TicksPerSecond);
}

std::string TimeCountdown::FormatClock(engine::TimeSpan span, bool withDays, bool withHours) {
    // A span past zero has negative parts; without abs, -5 seconds would fill the two-digit field
    // as "-5".
    const auto part = [](int32_t v) { return std::abs(v); };
    std::string out;
    if (withDays) out += fmt::format("{:02}:", part(span.Days()));
    if (withHours) out += fmt::format("{:02}:", part(span.Hours()));
    out += fmt::format("{:02}:{:02}", part(span.Minutes()), part(span.Seconds()));
    return out;
}

std::string TimeCountdown::TimeStrCountdownUntilZero() const {
    const engine::TimeSpan left = TimeUntilZero();
    const int64_t seconds = left.Ticks() / engine::TimeSpan::TicksPerSecond;
    // 90,000 s is 25 hours and prints "01:01:00:00"; 3,600 s prints "01:00:00" and 3,599 s prints
    // "59:59".
    if (seconds >= 24 * 3600) return FormatClock(left, true, true);
    if (seconds >= 3600) return FormatClock(left, false, true);
    return FormatClock(left, false, false);
}

std::string TimeCountdown::TimeStrCountdownUntilZero2() const {
    const engine::TimeSpan left = TimeUntilZero();
    return fmt::format("{:02}d {:02}h {:02}m", std::abs(left.Days()), std::abs(left.Hours()),
                       std::abs(left.Minutes()));
}

}  // namespace ramparion
