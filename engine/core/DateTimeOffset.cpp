/*
 * Pairs a clock time with a checked UTC offset and moves an instant between offsets. Construction
 * from a DateTime and ToOffset both pass through the tick constructor, which checks the clock time
 * as well as the UTC time.
 */
#include "engine/core/DateTimeOffset.h"

#include <stdexcept>

namespace engine {

namespace {

int32_t ValidOffsetMinutes(TimeSpan offset) {
    // Checked first so that the division below loses nothing.
    if (offset.Ticks() % TimeSpan::TicksPerMinute != 0)
        throw std::invalid_argument("Offset must be specified in whole minutes.");
    if (offset < TimeSpan::FromHours(-14) || offset > TimeSpan::FromHours(14))
        throw std::out_of_range("Offset must be within plus or minus 14 hours.");
    return static_cast<int32_t>(offset.Ticks() / TimeSpan::TicksPerMinute);
}

}  // namespace

DateTimeOffset::DateTimeOffset(int64_t clockTicks, TimeSpan offset)
    : clockTicks_(DateTime(clockTicks).Ticks()), offsetMinutes_(ValidOffsetMinutes(offset)) {
    int64_t utc = UtcTicks();
    // A valid clock time can still fall outside the range in UTC: 0001-01-01 00:00 at +02:00 would
    // lie two hours before MinTicks.
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks)
        throw std::out_of_range(
            "The UTC time represented when the offset is applied must be between year 0 and "
            "10,000.");
}

DateTimeOffset::DateTimeOffset(DateTime dateTime, TimeSpan offset)
    : DateTimeOffset(dateTime.Ticks(), offset) {
    if (dateTime.Kind() == DateTimeKind::Utc && offset != TimeSpan::Zero())
        throw std::invalid_argument("The UTC Offset for Utc DateTime instances must be 0.");
}

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(int64_t seconds) {
    return FromUtc(DateTime::FromUnixSeconds(seconds));
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(int64_t milliseconds) {
    return FromUtc(DateTime::FromUnixMilliseconds(milliseconds));
}

DateTimeOffset DateTimeOffset::ToOffset(TimeSpan offset) const {
    int32_t minutes = ValidOffsetMinutes(offset);
    // 10:00 at +02:00 is 08:00 UTC, so at -05:00 the clock shows 03:00.
    int64_t clock = UtcTicks() + minutes * TimeSpan::TicksPerMinute;
    return DateTimeOffset(clock, offset);
}

std::string DateTimeOffset::ToString(std::string_view format) const {
    TimeSpan offset = Offset();
    // Passing the offset lets K and z print it, although ClockDateTime has kind Unspecified.
    return detail::FormatDateTime(ClockDateTime(), format, &offset);
}

std::string DateTimeOffset::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss zzz");
}

}  // namespace engine
