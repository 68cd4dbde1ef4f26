#pragma once
// A waiting period that goes on while the game is closed: seconds counted from a saved UTC moment.
#include <cstdint>
#include <string>

#include "engine/core/DateTimeOffset.h"
#include "engine/core/TimeSpan.h"

namespace ramparion {

// Every derived value is computed from the wall clock (engine::Clock) on each read, so it is
// right after any pause or restart.
struct TimeCountdown {
    double DefaultTimeUntilZero = 0;  // seconds
    engine::DateTimeOffset UTCTimeSaveCache;

    TimeCountdown() = default;
    // A countdown of that many seconds starting now.
    explicit TimeCountdown(int32_t seconds);
    static TimeCountdown Create(int32_t defaultTimeUntilZero,
                                engine::DateTimeOffset utcTimeSaveCache);

    // Length minus the seconds elapsed since the saved moment, truncated toward zero; negative
    // once the time is over. 0 when the saved moment is unset (the zero date).
    int32_t SecondsUntilZero() const;
    bool IsZero() const { return SecondsUntilZero() <= 0; }
    engine::TimeSpan TimeUntilZero() const;
    int32_t TimeDays() const { return TimeUntilZero().Days(); }
    int32_t TimeHours() const { return TimeUntilZero().Hours(); }
    int32_t TimeMinutes() const { return TimeUntilZero().Minutes(); }
    int32_t TimeSeconds() const { return TimeUntilZero().Seconds(); }

    // "dd:hh:mm:ss" from 24 hours, "hh:mm:ss" from 3,600 s, else "mm:ss".
    std::string TimeStrCountdownUntilZero() const;
    // "01d 02h 03m".
    std::string TimeStrCountdownUntilZero2() const;

    // Two-digit fields joined by ":", without sign; hours are the 0-23 part, so "hh:mm:ss" of 25
    // hours is "01:00:00".
    static std::string FormatClock(engine::TimeSpan span, bool withDays, bool withHours);

    bool operator==(const TimeCountdown&) const = default;
};

}  // namespace ramparion
