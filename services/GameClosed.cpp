/*
 * Turns the record of a running battle into JSON text and back. ToJson writes the start time
 * through ToIsoString, and FromJson reads it with ParseIsoDateTimeOffset, so the two date
 * functions must keep agreeing on one format. Reading is all or nothing: a missing key, a wrong
 * type or a number out of range gives nullopt, not a partly filled record.
 */
#include "services/GameClosed.h"

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/DateTime.h"

namespace ramparion {

// Builds the text in three parts: the clock time to the second, the fraction if there is one, then
// the offset. The clock time is the local one of the value, not converted to UTC, which is why the
// offset has to follow it.
std::string ToIsoString(const engine::DateTimeOffset& value) {
    std::string text = value.ClockDateTime().ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
    int64_t fraction = value.ClockDateTime().Ticks() % engine::TimeSpan::TicksPerSecond;
    if (fraction != 0) {
        char buf[32];
        // Padding to seven digits keeps the place value: 1200000 ticks give ".1200000", and once
        // the trailing zeros are cut, ".12". The cutting loop stops at a digit because a zero
        // fraction never gets here.
        std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(fraction));
        std::string f = buf;
        while (f.back() == '0') f.pop_back();
        text += f;
    }
    int64_t minutes = value.Offset().Ticks() / engine::TimeSpan::TicksPerMinute;
    char off[32];
    // The sign is written apart and the hours and minutes come from the absolute value, so -330
    // minutes become "-05:30" and -30 become "-00:30", where the hours alone could not carry the
    // sign.
    std::snprintf(off, sizeof off, "%c%02lld:%02lld", minutes < 0 ? '-' : '+',
                  static_cast<long long>((minutes < 0 ? -minutes : minutes) / 60),
                  static_cast<long long>((minutes < 0 ? -minutes : minutes) % 60));
    return text + off;
}

// Reads from left to right with `i` as the cursor: 19 characters of date and time, an optional
// fraction, then a required "Z" or "+HH:mm" offset. A text without an offset is refused, not taken
// as UTC.
std::optional<engine::DateTimeOffset> ParseIsoDateTimeOffset(const std::string& text) {
    if (text.size() < 19) return std::nullopt;
    auto clock =
        engine::DateTime::TryParseExact(text.substr(0, 19), "yyyy'-'MM'-'dd'T'HH':'mm':'ss");
    if (!clock) return std::nullopt;
    size_t i = 19;
    int64_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        int64_t scale = engine::TimeSpan::TicksPerSecond;
        ++i;
        size_t digits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            // Digits past the seventh are passed over, so a longer fraction is truncated, not
            // rounded. For ".25" the scale drops to 1000000 and then 100000, giving 2000000 +
            // 500000 ticks.
            if (digits < 7) {
                scale /= 10;
                fraction += (text[i] - '0') * scale;
            }
            ++digits;
            ++i;
        }
        // A dot needs at least one digit after it.
        if (digits == 0) return std::nullopt;
    }
    int64_t offsetMinutes = 0;
    if (i < text.size() && text[i] == 'Z') {
        ++i;
    } else if (i + 6 == text.size() && (text[i] == '+' || text[i] == '-') && text[i + 3] == ':') {
        // Reads two digits, or gives -1. Its reads stay inside the text because the branch
        // requires exactly six characters from `i` on.
        auto num = [&](size_t at) -> int {
            if (!std::isdigit(static_cast<unsigned char>(text[at])) ||
                !std::isdigit(static_cast<unsigned char>(text[at + 1])))
                return -1;
            return (text[at] - '0') * 10 + (text[at + 1] - '0');
        };
        int h = num(i + 1), m = num(i + 4);
        if (h < 0 || m < 0 || h > 14 || m > 59) return std::nullopt;
        // The sign covers hours and minutes together: "-05:30" gives -(5 * 60 + 30) = -330.
        offsetMinutes = (h * 60 + m) * (text[i] == '-' ? -1 : 1);
        i += 6;
    } else {
        return std::nullopt;
    }
    // Refuses text after a "Z"; the numeric offset has already been checked to end the string.
    if (i != text.size()) return std::nullopt;
    try {
        return engine::DateTimeOffset(
            clock->Ticks() + fraction,
            engine::TimeSpan(offsetMinutes * engine::TimeSpan::TicksPerMinute));
    } catch (const std::exception&) {
        return std::nullopt;  // an offset past 14 hours, or a UTC time before year 1
    }
}

std::string GameClosed::ToJson() const {
    // The ordered JSON type keeps the keys in the order listed here; the plain one would sort
    // them.
    nlohmann::ordered_json j = {{"BattleMode", static_cast<int32_t>(BattleMode)},
                                {"LevelNumber", LevelNumber},
                                {"Progress", Progress},
                                {"UTCTimeStart", ToIsoString(UTCTimeStart)}};
    return j.dump();
}

namespace {

// A whole number of the 32-bit range; anything else (a fraction, 1e300, a text) is no value.
std::optional<int32_t> Int32At(const nlohmann::json& j, const char* key) {
    const nlohmann::json& v = j.at(key);
    // Unsigned values go first because is_number_integer is also true for them, and reading a huge
    // one as int64_t would wrap: 18446744073709551615 would come out as -1 and pass the range
    // check below.
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                   ? std::optional<int32_t>(static_cast<int32_t>(v.get<uint64_t>()))
                   : std::nullopt;
    if (!v.is_number_integer()) return std::nullopt;
    const int64_t n = v.get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(n);
}

}  // namespace

std::optional<GameClosed> GameClosed::FromJson(const std::string& text) {
    // With exceptions turned off, a syntax error gives a discarded value. The try block below is
    // for the lookups: `at` throws on a missing key and `get` on a start time that is not a
    // string.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    try {
        GameClosed g;
        auto mode = Int32At(j, "BattleMode");
        auto level = Int32At(j, "LevelNumber");
        auto progress = Int32At(j, "Progress");
        // The mode is limited to 0 to 2 before the cast to the enum; level and progress only have
        // to fit 32 bits, so a progress above 100 is accepted.
        if (!mode || !level || !progress || *mode < 0 || *mode > 2) return std::nullopt;
        g.BattleMode = static_cast<ramparion::BattleMode>(*mode);
        g.LevelNumber = *level;
        g.Progress = *progress;
        auto start = ParseIsoDateTimeOffset(j.at("UTCTimeStart").get<std::string>());
        if (!start) return std::nullopt;
        g.UTCTimeStart = *start;
        return g;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace ramparion
