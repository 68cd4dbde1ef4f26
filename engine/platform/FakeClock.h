#pragma once
// A wall clock that tests set and advance by hand, in any named zone (so DST changes are real).
#include <atomic>
#include <cstdint>
#include <string_view>

#include "engine/platform/Clock.h"

namespace engine {

class FakeClock final : public Clock {
  public:
    // zone: an IANA name such as "Europe/Berlin"; throws std::runtime_error when unknown.
    explicit FakeClock(DateTime utc = DateTime(2024, 1, 1, DateTimeKind::Utc),
                       std::string_view zone = "UTC");

    DateTime UtcNow() const override;
    // An Unspecified time is taken as UTC; a Local one throws std::invalid_argument.
    void Set(DateTime utc);
    // Negative spans move the clock back, as a user changing the device time would.
    void Advance(TimeSpan span);
    void SetZone(std::string_view zone);

  private:
    std::atomic<int64_t> ticks_;
};

}  // namespace engine
