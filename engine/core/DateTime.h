#pragma once
// A calendar date and time of day in 100-ns ticks since 0001-01-01 00:00, with the kind of clock.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Conversions between UTC and local time need a zone and live in Clock. Comparisons look at the
// ticks only, never at the kind. Out-of-range results throw std::out_of_range.
class DateTime {
  public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond, DateTimeKind kind);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static bool IsLeapYear(int32_t year);
    static int32_t DaysInMonth(int32_t year, int32_t month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
        return DateTime(value.ticks_, kind);
    }

    // The ticks are read as a UTC instant whatever the kind; convert local times first.
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    int64_t ToUnixSeconds() const;  // floor, like the runtime's own conversion
    int64_t ToUnixMilliseconds() const;

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    int32_t Hour() const { return static_cast<int32_t>(TimeOfDayTicks() / TimeSpan::TicksPerHour); }
    int32_t Minute() const {
        return static_cast<int32_t>(TimeOfDayTicks() / TimeSpan::TicksPerMinute % 60);
    }
    int32_t Second() const {
        return static_cast<int32_t>(TimeOfDayTicks() / TimeSpan::TicksPerSecond % 60);
    }
    int32_t Millisecond() const {
        return static_cast<int32_t>(TimeOfDayTicks() / TimeSpan::TicksPerMillisecond % 1000);
    }
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(ticks_ - TimeOfDayTicks(), kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(TimeOfDayTicks()); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    // Fractions round to the nearest millisecond, as the original runtime does.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the day, clamped to the new month's length.
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& o) const {
        return ticks_ <=> o.ticks_;
    }

    // Custom format patterns in the invariant culture: y M d H h m s f F t, quoted literals,
    // backslash escapes, K for the kind ("Z" for UTC). A local time has no known offset here:
    // "K" and "z" on one throw std::invalid_argument (format it through DateTimeOffset).
    std::string ToString(std::string_view format) const;
    // "MM/dd/yyyy HH:mm:ss"
    std::string ToString() const;

    // Reads exactly the pattern (numbers, literals, AM/PM); the result has the given kind.
    // Throws std::invalid_argument "String '<text>' was not recognized as a valid DateTime.".
    static DateTime ParseExact(std::string_view text, std::string_view format,
                               DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 DateTimeKind kind = DateTimeKind::Unspecified);

  private:
    constexpr int64_t TimeOfDayTicks() const { return ticks_ % TimeSpan::TicksPerDay; }
    DateTime AddScaled(double value, int64_t millisecondsPerUnit) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

namespace detail {
// Shared by DateTime and DateTimeOffset; offset is null when not known.
std::string FormatDateTime(const DateTime& clock, std::string_view format, const TimeSpan* offset);
}  // namespace detail

}  // namespace engine
