#pragma once
// The device's local calendar as the reward schedules read it: today at local midnight, and whole
// days counted between calendar dates rather than between instants.
#include <cstdint>

#include "engine/core/DateTimeOffset.h"

namespace ramparion {

class LocalCalendar {
  public:
    // Local midnight of today, carrying the local offset of now.
    static engine::DateTimeOffset Today();
    // Calendar dates from `from` to `to`, each read on its own clock, so a daylight-saving night
    // of 23 or 25 hours still counts as one day. Negative when `to` is the earlier date.
    static int32_t DaysBetween(const engine::DateTimeOffset& from,
                               const engine::DateTimeOffset& to);
};

}  // namespace ramparion
