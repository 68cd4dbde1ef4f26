#pragma once
// How a date with offset is stored: the clock's ticks and the offset in minutes, two columns, so
// the value comes back exactly (the zero date of year 1 included), offset and all.
#include <cstdint>

#include "engine/core/DateTimeOffset.h"

namespace ramparion {

struct StoredDate {
    int64_t clockTicks = 0;
    int32_t offsetMinutes = 0;
};

class DateCodec {
  public:
    static StoredDate ToStored(const engine::DateTimeOffset& value);
    // Out-of-range values raise DbError.
    static engine::DateTimeOffset FromStored(StoredDate stored);
};

}  // namespace ramparion
