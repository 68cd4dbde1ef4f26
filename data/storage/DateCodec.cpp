#include "data/storage/DateCodec.h"

#include <stdexcept>
#include <string>

#include "data/storage/DbError.h"

namespace ramparion {

StoredDate DateCodec::ToStored(const engine::DateTimeOffset& value) {
    return StoredDate{value.Ticks(), static_cast<int32_t>(value.Offset().Ticks() /
                                                          engine::TimeSpan::TicksPerMinute)};
}

engine::DateTimeOffset DateCodec::FromStored(StoredDate stored) {
    try {
        return engine::DateTimeOffset(stored.clockTicks,
                                      engine::TimeSpan(static_cast<int64_t>(stored.offsetMinutes) *
                                                       engine::TimeSpan::TicksPerMinute));
    } catch (const std::exception& e) {
        throw DbError("Damaged date (" + std::to_string(stored.clockTicks) + ", " +
                          std::to_string(stored.offsetMinutes) + "): " + e.what(),
                      0);
    }
}

}  // namespace ramparion
