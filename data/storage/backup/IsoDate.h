#pragma once
// Dates with offset as backups write them: ISO 8601 with seconds, a fraction only when it is not
// zero, and the offset ("2024-05-01T10:20:30+07:00", "0001-01-01T00:00:00+00:00").
#include <string>
#include <string_view>

#include "engine/core/DateTimeOffset.h"

namespace ramparion::DiskData {

class IsoDate {
  public:
    static std::string Format(const engine::DateTimeOffset& value);
    // Also takes "Z" for a zero offset and 1 to 7 fraction digits; throws std::invalid_argument.
    static engine::DateTimeOffset Parse(std::string_view text);
};

}  // namespace ramparion::DiskData
