#pragma once
// How an amount of a resource is written: the time resources as a duration, the rest as a count.
#include <cstdint>
#include <string>

namespace ramparion {

class ResourceAmountText {
  public:
    // Auto-battle and triple-speed seconds are kept in seconds, not as counts.
    static bool IsDuration(int32_t resourceId);
    // "1,500" or "1m30s".
    static std::string Plain(int32_t resourceId, int64_t amount);
    // "x1,500" or "+1m30s".
    static std::string Prefixed(int32_t resourceId, int64_t amount);
};

}  // namespace ramparion
