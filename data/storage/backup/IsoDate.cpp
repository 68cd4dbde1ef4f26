/*
 * Converts dates with offset to text and back. Parse reads the date and time at fixed positions,
 * then an optional fraction, then an offset that must end the text; every refusal throws the same
 * std::invalid_argument.
 */
#include "data/storage/backup/IsoDate.h"

#include <stdexcept>

namespace ramparion::DiskData {
namespace {

// Reads `count` digits at `pos`; -1 when they are not all digits.
int32_t Digits(std::string_view text, size_t pos, size_t count) {
    // Text that ends too early gives -1 like a non-digit does, and a real value is never negative.
    if (pos + count > text.size()) return -1;
    int32_t value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// A position past the end gives false, so Parse can probe short text without testing its length
// first.
bool At(std::string_view text, size_t pos, char c) {
    return pos < text.size() && text[pos] == c;
}

}  // namespace

std::string IsoDate::Format(const engine::DateTimeOffset& value) {
    return value.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFzzz");
}

engine::DateTimeOffset IsoDate::Parse(std::string_view text) {
    const std::invalid_argument bad("'" + std::string(text) +
                                    "' is not an ISO 8601 date with offset");
    const int32_t year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2),
                  hour = Digits(text, 11, 2), minute = Digits(text, 14, 2),
                  second = Digits(text, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 ||
        !At(text, 4, '-') || !At(text, 7, '-') || !At(text, 10, 'T') || !At(text, 13, ':') ||
        !At(text, 16, ':')) {
        throw bad;
    }
    size_t pos = 19;
    int64_t fraction = 0;
    // The fraction is scaled to seven digits, the unit of the ticks it is added to: ".5" reads as
    // 5 and is padded to 5000000. An eighth digit ends the loop and then fails the offset test.
    if (At(text, pos, '.')) {
        size_t digits = 0;
        ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) throw bad;
        for (; digits < 7; ++digits) fraction *= 10;
    }
    int32_t offsetMinutes = 0;
    if (At(text, pos, 'Z') && pos + 1 == text.size()) {
        offsetMinutes = 0;
    } else if ((At(text, pos, '+') || At(text, pos, '-')) && pos + 6 == text.size() &&
               At(text, pos + 3, ':')) {
        const int32_t h = Digits(text, pos + 1, 2), m = Digits(text, pos + 4, 2);
        if (h < 0 || m < 0 || m > 59) throw bad;
        // "-05:30" gives (5 * 60 + 30) * -1 = -330 minutes.
        offsetMinutes = (h * 60 + m) * (text[pos] == '-' ? -1 : 1);
    } else {
        throw bad;
    }
    // Only digits were tested so far; the calendar range is left to the constructors, and their
    // exceptions become the common one.
    try {
        engine::DateTime clock(year, month, day, hour, minute, second);
        return engine::DateTimeOffset(clock.Ticks() + fraction,
                                      engine::TimeSpan::FromMinutes(offsetMinutes));
    } catch (const std::exception&) {
        throw bad;
    }
}

}  // namespace ramparion::DiskData
