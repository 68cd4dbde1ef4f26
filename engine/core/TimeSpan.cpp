/*
 * Builds, combines and prints a signed 64-bit tick count, throwing when a result does not fit
 * instead of wrapping. Integer work goes through overflow-checked helpers, while the From
 * functions share one helper that rounds to whole milliseconds before scaling to ticks.
 * Multiplying or dividing by a double passes through floating point, so counts beyond 2^53 may
 * lose their lowest digits.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

namespace {

std::overflow_error TooLong() {
    return std::overflow_error("TimeSpan overflowed because the duration is too long.");
}

std::invalid_argument NotANumber() {
    return std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
}

int64_t Add(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r)) throw TooLong();
    return r;
}

int64_t Multiply(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) throw TooLong();
    return r;
}

TimeSpan Interval(double value, double scale) {
    // Tested first because comparisons with NaN are false: it would slip past the limit check and
    // reach an undefined cast.
    if (std::isnan(value)) throw NotANumber();
    // The cast below truncates, so half a unit away from zero makes it round: -2.5 ms becomes -3.0
    // and then -3, while 2.4 becomes 2.9 and then 2.
    double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    constexpr double limit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    // Within this limit the multiplication by ticks cannot overflow. Infinity is rejected here
    // too.
    if (millis > limit || millis < -limit) throw TooLong();
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
    : TimeSpan(0, hours, minutes, seconds) {}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds,
                   int32_t milliseconds) {
    // Every partial sum fits in 64 bits; only the final scaling to ticks can overflow.
    int64_t ms = (static_cast<int64_t>(days) * 86400 + static_cast<int64_t>(hours) * 3600 +
                  static_cast<int64_t>(minutes) * 60 + seconds) *
                     1000 +
                 milliseconds;
    // 10,675,199 days still fit; 10,675,200 days throw.
    ticks_ = Multiply(ms, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1000);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60'000);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3'600'000);
}
TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86'400'000);
}

TimeSpan TimeSpan::operator+(TimeSpan o) const {
    return TimeSpan(Add(ticks_, o.ticks_));
}

TimeSpan TimeSpan::operator-(TimeSpan o) const {
    int64_t r;
    if (__builtin_sub_overflow(ticks_, o.ticks_, &r)) throw TooLong();
    return TimeSpan(r);
}

TimeSpan TimeSpan::operator-() const {
    // The minimum has no positive counterpart in 64 bits, so Duration() of MinValue() throws here
    // as well.
    if (ticks_ == INT64_MIN)
        throw std::overflow_error(
            "Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator*(double factor) const {
    double ticks = std::round(static_cast<double>(ticks_) * factor);
    if (std::isnan(ticks)) throw NotANumber();
    // The bound is 2^63. That value itself does not fit, hence >=, while -2^63 is the valid
    // minimum, hence the strict < below.
    if (ticks >= 9.2233720368547758e18 || ticks < -9.2233720368547758e18) throw TooLong();
    return TimeSpan(static_cast<int64_t>(ticks));
}

TimeSpan TimeSpan::operator/(double divisor) const {
    // A zero divisor gives infinity for a nonzero span, reported as too long, and NaN for a zero
    // span.
    double ticks = std::round(static_cast<double>(ticks_) / divisor);
    if (std::isnan(ticks)) throw NotANumber();
    if (ticks >= 9.2233720368547758e18 || ticks < -9.2233720368547758e18) throw TooLong();
    return TimeSpan(static_cast<int64_t>(ticks));
}

std::string TimeSpan::ToString() const {
    // Magnitude in unsigned so the minimum value prints too.
    bool negative = ticks_ < 0;
    uint64_t t = negative ? 0ULL - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    uint64_t days = t / TicksPerDay;
    uint64_t rest = t % TicksPerDay;
    std::string out = negative ? "-" : "";
    // Days appear only when nonzero: one day and one millisecond prints as 1.00:00:00.0010000,
    // minus ninety minutes as -01:30:00.
    if (days > 0) out += fmt::format("{}.", days);
    out += fmt::format("{:02}:{:02}:{:02}", rest / TicksPerHour, rest / TicksPerMinute % 60,
                       rest / TicksPerSecond % 60);
    if (uint64_t fraction = rest % TicksPerSecond; fraction != 0)
        out += fmt::format(".{:07}", fraction);
    return out;
}

}  // namespace engine
