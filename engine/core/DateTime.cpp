/*
 * Turns calendar fields, Unix times and text into one tick count and back. Construction and
 * arithmetic check their ranges, so the stored ticks stay between MinTicks and MaxTicks and the
 * calendar getters need no checks of their own. Arithmetic keeps the kind of the value it starts
 * from. Formatting and parsing both walk the pattern in runs of one repeated character and share
 * the helpers for run lengths and quoted literals, so a change to either helper affects both
 * directions.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

namespace chr = std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kDaysToUnixEpoch = 719'162;
// Exclusive bound for AddScaled on both sides. Any smaller count of milliseconds still fits
// int64_t after it is multiplied into ticks.
constexpr int64_t kMaxMilliseconds = DateTime::MaxTicks / TimeSpan::TicksPerMillisecond + 1;

// Indexed by the DayOfWeek enum, so Sunday has to stay first.
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

std::out_of_range Unrepresentable() {
    return std::out_of_range(
        "The added or subtracted value results in an un-representable DateTime.");
}

// The division drops the time of day, and the subtraction moves day 0 from year 1 to the 1970
// epoch that sys_days counts from. Tick 0 becomes day -719162, which is 0001-01-01.
chr::year_month_day Civil(int64_t ticks) {
    return chr::year_month_day(
        chr::sys_days(chr::days(ticks / TimeSpan::TicksPerDay - kDaysToUnixEpoch)));
}

int64_t DateToTicks(int32_t year, int32_t month, int32_t day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        throw std::out_of_range(
            "Year, Month, and Day parameters describe an un-representable DateTime.");
    // Has to follow the year and month check: DaysInMonth would otherwise throw its own message
    // for a bad month.
    if (day < 1 || day > DateTime::DaysInMonth(year, month))
        throw std::out_of_range(
            "Year, Month, and Day parameters describe an un-representable DateTime.");
    chr::sys_days d = chr::year_month_day(chr::year(year), chr::month(static_cast<unsigned>(month)),
                                          chr::day(static_cast<unsigned>(day)));
    return (d.time_since_epoch().count() + kDaysToUnixEpoch) * TimeSpan::TicksPerDay;
}

// The result is always shorter than a day, so adding it to a midnight never changes the date. A
// leap second, written as second 60, is rejected.
int64_t TimeToTicks(int32_t hour, int32_t minute, int32_t second, int32_t millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        throw std::out_of_range(
            "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

// Counts the character at pos without looking at it, so pos must lie inside the format. For
// "yyyy-MM" at 0 the result is 4.
size_t RepeatCount(std::string_view format, size_t pos) {
    size_t n = 1;
    while (pos + n < format.size() && format[pos + n] == format[pos]) ++n;
    return n;
}

// The sign is taken before the value is made positive, so it survives when the hour is zero: -30
// minutes gives "-0", "-00" or "-00:30" for token lengths 1, 2 and 3.
std::string OffsetText(TimeSpan offset, size_t tokenLength) {
    int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    char sign = minutes < 0 ? '-' : '+';
    minutes = minutes < 0 ? -minutes : minutes;
    if (tokenLength == 1) return fmt::format("{}{}", sign, minutes / 60);
    if (tokenLength == 2) return fmt::format("{}{:02}", sign, minutes / 60);
    return fmt::format("{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
}

// Appends a quoted literal starting at format[pos] (the quote) and returns the position after it.
size_t QuotedLiteral(std::string_view format, size_t pos, std::string& out) {
    char quote = format[pos++];
    while (pos < format.size() && format[pos] != quote) {
        // A backslash makes the next character literal, even the closing quote.
        if (format[pos] == '\\' && pos + 1 < format.size()) ++pos;
        out += format[pos++];
    }
    if (pos >= format.size())
        throw std::invalid_argument("Cannot find a matching quote character for the character '" +
                                    std::string(1, quote) + "'.");
    return pos + 1;
}

}  // namespace

// The field constructors do not need this check, because DateToTicks and TimeToTicks have already
// checked each part.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < MinTicks || ticks > MaxTicks)
        throw std::out_of_range(
            "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                   int32_t second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                   int32_t second, int32_t millisecond, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)),
      kind_(kind) {}

bool DateTime::IsLeapYear(int32_t year) {
    if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999.");
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The year matters, and is range-checked, only for February. DateToTicks checks it beforehand.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t lo = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t hi = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Checked before multiplying, so the product below cannot overflow. The message spells out
    // both bounds and has to change with them.
    if (seconds < lo || seconds > hi)
        throw std::out_of_range(
            "Valid values are between -62135596800 and 253402300799, inclusive.");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    constexpr int64_t lo = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t hi = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < lo || milliseconds > hi)
        throw std::out_of_range(
            "Valid values are between -62135596800000 and 253402300799999, inclusive.");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond,
                    DateTimeKind::Utc);
}

// Ticks are never negative, so dividing before subtracting floors.
int64_t DateTime::ToUnixSeconds() const {
    // Half a second before the epoch gives 62135596799 - 62135596800 = -1, where dividing the
    // difference would truncate to 0.
    return ticks_ / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return ticks_ / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

// Year, Month and Day each repeat the whole calendar conversion, so keep the result in a local
// when it is needed more than once.
int32_t DateTime::Year() const {
    return static_cast<int32_t>(Civil(ticks_).year());
}
int32_t DateTime::Month() const {
    return static_cast<int32_t>(unsigned(Civil(ticks_).month()));
}
int32_t DateTime::Day() const {
    return static_cast<int32_t>(unsigned(Civil(ticks_).day()));
}

// Counts whole days since 1 January and adds 1, so 1 February is 31 + 1 = 32 at any time of day.
int32_t DateTime::DayOfYear() const {
    return static_cast<int32_t>((ticks_ - DateToTicks(Year(), 1, 1)) / TimeSpan::TicksPerDay) + 1;
}

// Sunday is 0 in the enum, so day number 0 needs the +1 to come out as Monday. Day 6 gives 7 % 7 =
// 0, a Sunday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares with the room left on either side instead of adding first, so even the extreme
    // int64_t values cannot overflow.
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_) throw Unrepresentable();
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::operator-(TimeSpan span) const {
    // INT64_MIN has no positive counterpart, so negating it would overflow.
    if (span.Ticks() == INT64_MIN) throw Unrepresentable();
    return AddTicks(-span.Ticks());
}

// Adds half a millisecond away from zero and lets the cast truncate: -1.6 ms becomes -2.1 and then
// -2.
DateTime DateTime::AddScaled(double value, int64_t millisecondsPerUnit) const {
    // NaN compares false with everything, so it would pass the range check below and reach the
    // cast.
    if (std::isnan(value)) throw std::out_of_range("Value to add was out of range.");
    double millis = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
    // Must come before the cast, since converting a double that does not fit int64_t is undefined.
    // Infinities are caught here too.
    if (millis <= -static_cast<double>(kMaxMilliseconds) ||
        millis >= static_cast<double>(kMaxMilliseconds))
        throw std::out_of_range("Value to add was out of range.");
    return AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(value, 1);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(value, 1000);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(value, 60'000);
}
DateTime DateTime::AddHours(double value) const {
    return AddScaled(value, 3'600'000);
}
DateTime DateTime::AddDays(double value) const {
    return AddScaled(value, 86'400'000);
}

DateTime DateTime::AddMonths(int32_t months) const {
    if (months < -120'000 || months > 120'000)
        throw std::out_of_range("Months value must be between +/- 120000.");
    // Months are counted from zero so that whole years divide out. November 2023 plus 3 is 2023 *
    // 12 + 10 + 3 = 24289, which gives year 2024, remainder 1, so February.
    int64_t index = static_cast<int64_t>(Year()) * 12 + (Month() - 1) + months;
    int64_t year = index / 12;
    auto month = static_cast<int32_t>(index % 12 + 1);
    // A negative index gives year 0 or less and throws here, so the month from its negative
    // remainder is never used.
    if (year < 1 || year > 9999) throw Unrepresentable();
    auto y = static_cast<int32_t>(year);
    // 31 January 2023 plus one month becomes 28 February. Taking the month off again gives 28
    // January, not the starting day.
    int32_t day = std::min(Day(), DaysInMonth(y, month));
    return DateTime(DateToTicks(y, month, day) + TimeOfDayTicks(), kind_);
}

DateTime DateTime::AddYears(int32_t years) const {
    if (years < -10'000 || years > 10'000)
        throw std::out_of_range("Years value must be between +/- 10000.");
    // The limit above keeps this product within the 120000 months that AddMonths accepts. 29
    // February lands on 28 February in a common year.
    return AddMonths(years * 12);
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view format) const {
    return detail::FormatDateTime(*this, format, nullptr);
}

// Each run of one letter is a token whose length picks the padding or the form of a name. Quoted
// literals and escapes advance pos themselves and use continue to skip the shared step at the end
// of the loop.
std::string detail::FormatDateTime(const DateTime& dt, std::string_view format,
                                   const TimeSpan* offset) {
    std::string out;
    const int32_t year = dt.Year(), month = dt.Month(), day = dt.Day(), hour = dt.Hour();
    // Ticks within the current second, 0 to 9,999,999, so exactly seven decimal digits.
    const int64_t fraction = dt.Ticks() % TimeSpan::TicksPerSecond;
    for (size_t pos = 0; pos < format.size();) {
        char c = format[pos];
        // "%d" is the one-letter pattern d on its own.
        bool single = c == '%' && pos + 1 < format.size();
        if (single) c = format[++pos];
        size_t n = single ? 1 : RepeatCount(format, pos);
        switch (c) {
            case 'y':
                // The inner braces take the zero-padded width from n. Year 2005 prints as "5" for
                // y, "05" for yy and "2005" for yyyy.
                if (n <= 2)
                    out += fmt::format("{:0{}}", year % 100, n);
                else
                    out += fmt::format("{:0{}}", year, n);
                break;
            case 'M':
                // Three letters print the first three characters of the name, longer runs the full
                // name.
                if (n <= 2)
                    out += fmt::format("{:0{}}", month, n);
                else if (n == 3)
                    out += std::string(kMonthNames[month - 1], 3);
                else
                    out += kMonthNames[month - 1];
                break;
            case 'd':
                if (n <= 2)
                    out += fmt::format("{:0{}}", day, n);
                else if (n == 3)
                    out += std::string(kDayNames[static_cast<int>(dt.DayOfWeek())], 3);
                else
                    out += kDayNames[static_cast<int>(dt.DayOfWeek())];
                break;
            case 'H':
                out += fmt::format("{:0{}}", hour, std::min<size_t>(n, 2));
                break;
            case 'h':
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                out +=
                    fmt::format("{:0{}}", hour % 12 == 0 ? 12 : hour % 12, std::min<size_t>(n, 2));
                break;
            case 'm':
                out += fmt::format("{:0{}}", dt.Minute(), std::min<size_t>(n, 2));
                break;
            case 's':
                out += fmt::format("{:0{}}", dt.Second(), std::min<size_t>(n, 2));
                break;
            case 't':
                out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                break;
            case 'f':
            case 'F': {
                if (n > 7) throw std::invalid_argument("Input string was not in a correct format.");
                int64_t scaled = fraction;
                // Extra digits are cut off, not rounded: 1,234,567 ticks under "fff" give 123.
                for (size_t i = n; i < 7; ++i) scaled /= 10;
                std::string digits = fmt::format("{:0{}}", scaled, n);
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // An empty fraction takes its decimal point with it.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 'K':
                // A given offset wins over the kind. Without one, an Unspecified time prints
                // nothing.
                if (offset != nullptr)
                    out += OffsetText(*offset, 3);
                else if (dt.Kind() == DateTimeKind::Utc)
                    out += 'Z';
                else if (dt.Kind() == DateTimeKind::Local)
                    throw std::invalid_argument("The offset of a local time is not known here");
                // K has no longer forms, so only one letter is consumed and a repeated K prints
                // again.
                n = 1;
                break;
            case 'z':
                // Unlike K, this token has no empty form, so without an offset every kind but UTC
                // throws.
                if (offset != nullptr)
                    out += OffsetText(*offset, n);
                else if (dt.Kind() == DateTimeKind::Utc)
                    out += OffsetText(TimeSpan::Zero(), n);
                else
                    throw std::invalid_argument("The offset of a local time is not known here");
                break;
            case '\'':
            case '"':
                pos = QuotedLiteral(format, pos, out);
                continue;
            case '\\':
                if (pos + 1 >= format.size())
                    throw std::invalid_argument("Input string was not in a correct format.");
                out += format[pos + 1];
                pos += 2;
                continue;
            default:
                out.append(n, c);
                break;
        }
        pos += n;
    }
    return out;
}

// Reads pattern and text side by side, with "at" marking the first unread character. Fields the
// pattern does not mention keep their defaults, so a time-only pattern yields a time on
// 0001-01-01.
std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                DateTimeKind kind) {
    int32_t year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    // Empty means no marker was read, which differs from an explicit AM.
    std::optional<bool> pm;
    bool hour12 = false;
    size_t at = 0;
    auto number = [&](size_t minDigits, size_t maxDigits) -> std::optional<int64_t> {
        size_t start = at;
        int64_t v = 0;
        // Stopping at maxDigits lets adjacent fields such as "yyyyMMdd" be split without
        // separators.
        while (at < text.size() && at - start < maxDigits && text[at] >= '0' && text[at] <= '9')
            v = v * 10 + (text[at++] - '0');
        if (at - start < minDigits) return std::nullopt;
        return v;
    };
    auto literal = [&](char ch) {
        if (at >= text.size() || text[at] != ch) return false;
        ++at;
        return true;
    };
    for (size_t pos = 0; pos < format.size();) {
        char c = format[pos];
        bool single = c == '%' && pos + 1 < format.size();
        if (single) c = format[++pos];
        size_t n = single ? 1 : RepeatCount(format, pos);
        std::optional<int64_t> v;
        switch (c) {
            case 'y':
                if (n <= 2) {
                    v = number(n == 1 ? 1 : 2, 2);
                    // Two-digit years fall in 1950-2049.
                    if (v) year = static_cast<int32_t>(*v < 50 ? 2000 + *v : 1900 + *v);
                } else {
                    // "yyyy" needs exactly four digits, while "yyy" takes three or four.
                    v = number(n, std::max<size_t>(n, 4));
                    if (v) year = static_cast<int32_t>(*v);
                }
                break;
            case 'M':
                // A single letter accepts one or two digits, a longer run needs exactly two. The
                // day, hour, minute and second tokens follow the same rule.
                v = number(n == 1 ? 1 : 2, 2);
                if (v) month = static_cast<int32_t>(*v);
                break;
            case 'd':
                v = number(n == 1 ? 1 : 2, 2);
                if (v) day = static_cast<int32_t>(*v);
                break;
            case 'H':
                v = number(n == 1 ? 1 : 2, 2);
                if (v) hour = static_cast<int32_t>(*v);
                break;
            case 'h':
                v = number(n == 1 ? 1 : 2, 2);
                if (v) hour = static_cast<int32_t>(*v);
                // Only noted here, because the AM/PM marker may come later in the pattern. The
                // conversion waits until the whole text is read.
                hour12 = true;
                break;
            case 'm':
                v = number(n == 1 ? 1 : 2, 2);
                if (v) minute = static_cast<int32_t>(*v);
                break;
            case 's':
                v = number(n == 1 ? 1 : 2, 2);
                if (v) second = static_cast<int32_t>(*v);
                break;
            case 'f':
                if (n > 7) return std::nullopt;
                v = number(n, n);
                if (v) {
                    fraction = *v;
                    // Scales the digits up to ticks: "5" under "f" becomes 5,000,000, half a
                    // second.
                    for (size_t i = n; i < 7; ++i) fraction *= 10;
                }
                break;
            case 't': {
                std::string_view want = n == 1 ? "A" : "AM";
                std::string_view alt = n == 1 ? "P" : "PM";
                if (text.substr(at, want.size()) == want)
                    pm = false;
                else if (text.substr(at, alt.size()) == alt)
                    pm = true;
                else
                    return std::nullopt;
                // Both markers have the same length, so this also fits the PM case.
                at += want.size();
                // Any value will do: it tells the check after the switch that this token matched.
                v = 0;
                break;
            }
            case '\'':
            case '"': {
                std::string lit;
                size_t next = 0;
                // An unclosed quote throws in QuotedLiteral, but a Try method has to report it as
                // an empty result.
                try {
                    next = QuotedLiteral(format, pos, lit);
                } catch (const std::invalid_argument&) {
                    return std::nullopt;
                }
                if (text.substr(at, lit.size()) != lit) return std::nullopt;
                at += lit.size();
                pos = next;
                continue;
            }
            case '\\':
                if (pos + 1 >= format.size() || !literal(format[pos + 1])) return std::nullopt;
                pos += 2;
                continue;
            default:
                // Any character without a case above must appear in the text as itself, once for
                // each repetition in the pattern.
                for (size_t i = 0; i < n; ++i)
                    if (!literal(c)) return std::nullopt;
                v = 0;
                break;
        }
        if (!v) return std::nullopt;
        pos += n;
    }
    // Text left over after the pattern ends is a mismatch.
    if (at != text.size()) return std::nullopt;
    if (hour12) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // 12 % 12 = 0 makes 12 AM hour 0 and 12 PM hour 12, and 1 PM becomes 13. Without a marker
        // the hour is read as AM.
        hour = hour % 12 + (pm.value_or(false) ? 12 : 0);
    } else if (pm && *pm && hour < 12) {
        // A 24-hour field moves only when it is below 12: 3 with PM becomes 15, while 15 stays as
        // it is.
        hour += 12;
    }
    // Impossible dates and times, such as 30 February or minute 60, are found only here, by the
    // helpers' exceptions. The fraction is added as raw ticks because TimeToTicks takes nothing
    // finer than milliseconds.
    try {
        return DateTime(
            DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, 0) + fraction, kind);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// A malformed pattern and a text that does not match it end in the same exception, which quotes
// only the text.
DateTime DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeKind kind) {
    if (auto v = TryParseExact(text, format, kind)) return *v;
    throw std::invalid_argument("String '" + std::string(text) +
                                "' was not recognized as a valid DateTime.");
}

}  // namespace engine
