/*
 * Wraps the engine clock's today and subtracts calendar dates, so 23:50 to 00:10 the next day
 * counts as one.
 */
#include "state/LocalCalendar.h"

#include "engine/platform/Clock.h"

namespace ramparion {

engine::DateTimeOffset LocalCalendar::Today() {
    return engine::Clock::Current().Today();
}

int32_t LocalCalendar::DaysBetween(const engine::DateTimeOffset& from,
                                   const engine::DateTimeOffset& to) {
    return (to.Date() - from.Date()).Days();
}

}  // namespace ramparion
