#include "state/LocalCalendar.h"

#include "engine/platform/Clock.h"

namespace ramparion {

engine::DateTimeOffset LocalCalendar::Today() {
    const engine::DateTimeOffset now = engine::Clock::Current().NowOffset();
    return engine::DateTimeOffset(now.Date(), now.Offset());
}

int32_t LocalCalendar::DaysBetween(const engine::DateTimeOffset& from,
                                   const engine::DateTimeOffset& to) {
    return (to.Date() - from.Date()).Days();
}

}  // namespace ramparion
