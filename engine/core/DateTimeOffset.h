#pragma once
// A point in time as a clock showed it: the clock's date and time plus its offset from UTC.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace engine {

// Two values are equal when they name the same instant, whatever their offsets (EqualsExact
// also compares the offset). Offsets are whole minutes within +/-14 hours.
class DateTimeOffset {
  public:
    constexpr DateTimeOffset() = default;  // MinValue: year 1 at offset zero
    // clockTicks: ticks of the clock time; throws std::out_of_range / std::invalid_argument.
    DateTimeOffset(int64_t clockTicks, TimeSpan offset);
    // A UTC dateTime needs a zero offset; other kinds are read as clock time.
    DateTimeOffset(DateTime dateTime, TimeSpan offset);

    static constexpr DateTimeOffset MinValue() { return DateTimeOffset(); }
    static DateTimeOffset MaxValue() {
        return DateTimeOffset(DateTime::MaxTicks, TimeSpan::Zero());
    }
    static DateTimeOffset UnixEpoch() {
        return DateTimeOffset(DateTime::UnixEpochTicks, TimeSpan::Zero());
    }
    // A UTC DateTime at offset zero.
    static DateTimeOffset FromUtc(DateTime utc) {
        return DateTimeOffset(utc.Ticks(), TimeSpan::Zero());
    }
    static DateTimeOffset FromUnixTimeSeconds(int64_t seconds);
    static DateTimeOffset FromUnixTimeMilliseconds(int64_t milliseconds);
    int64_t ToUnixTimeSeconds() const { return UtcDateTime().ToUnixSeconds(); }
    int64_t ToUnixTimeMilliseconds() const { return UtcDateTime().ToUnixMilliseconds(); }

    constexpr int64_t Ticks() const { return clockTicks_; }
    constexpr int64_t UtcTicks() const {
        return clockTicks_ - offsetMinutes_ * TimeSpan::TicksPerMinute;
    }
    constexpr TimeSpan Offset() const {
        return TimeSpan(static_cast<int64_t>(offsetMinutes_) * TimeSpan::TicksPerMinute);
    }
    DateTime UtcDateTime() const { return DateTime(UtcTicks(), DateTimeKind::Utc); }
    // The clock's own date and time, kind Unspecified.
    DateTime ClockDateTime() const { return DateTime(clockTicks_); }

    int32_t Year() const { return ClockDateTime().Year(); }
    int32_t Month() const { return ClockDateTime().Month(); }
    int32_t Day() const { return ClockDateTime().Day(); }
    int32_t Hour() const { return ClockDateTime().Hour(); }
    int32_t Minute() const { return ClockDateTime().Minute(); }
    int32_t Second() const { return ClockDateTime().Second(); }
    int32_t Millisecond() const { return ClockDateTime().Millisecond(); }
    engine::DayOfWeek DayOfWeek() const { return ClockDateTime().DayOfWeek(); }
    DateTime Date() const { return ClockDateTime().Date(); }
    TimeSpan TimeOfDay() const { return ClockDateTime().TimeOfDay(); }

    // The same instant seen at another offset.
    DateTimeOffset ToOffset(TimeSpan offset) const;

    DateTimeOffset Add(TimeSpan span) const { return {ClockDateTime().Add(span), Offset()}; }
    DateTimeOffset AddTicks(int64_t ticks) const {
        return {ClockDateTime().AddTicks(ticks), Offset()};
    }
    DateTimeOffset AddMilliseconds(double v) const {
        return {ClockDateTime().AddMilliseconds(v), Offset()};
    }
    DateTimeOffset AddSeconds(double v) const { return {ClockDateTime().AddSeconds(v), Offset()}; }
    DateTimeOffset AddMinutes(double v) const { return {ClockDateTime().AddMinutes(v), Offset()}; }
    DateTimeOffset AddHours(double v) const { return {ClockDateTime().AddHours(v), Offset()}; }
    DateTimeOffset AddDays(double v) const { return {ClockDateTime().AddDays(v), Offset()}; }
    DateTimeOffset AddMonths(int32_t v) const { return {ClockDateTime().AddMonths(v), Offset()}; }
    DateTimeOffset AddYears(int32_t v) const { return {ClockDateTime().AddYears(v), Offset()}; }

    DateTimeOffset operator+(TimeSpan span) const { return Add(span); }
    DateTimeOffset operator-(TimeSpan span) const { return {ClockDateTime() - span, Offset()}; }
    TimeSpan operator-(const DateTimeOffset& other) const {
        return TimeSpan(UtcTicks() - other.UtcTicks());
    }

    constexpr bool operator==(const DateTimeOffset& o) const { return UtcTicks() == o.UtcTicks(); }
    constexpr std::strong_ordering operator<=>(const DateTimeOffset& o) const {
        return UtcTicks() <=> o.UtcTicks();
    }
    constexpr bool EqualsExact(const DateTimeOffset& o) const {
        return clockTicks_ == o.clockTicks_ && offsetMinutes_ == o.offsetMinutes_;
    }

    // The patterns of DateTime; "zzz" and "K" give the offset ("+02:00").
    std::string ToString(std::string_view format) const;
    // "MM/dd/yyyy HH:mm:ss zzz"
    std::string ToString() const;

  private:
    int64_t clockTicks_ = 0;
    int32_t offsetMinutes_ = 0;
};

}  // namespace engine
