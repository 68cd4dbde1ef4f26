#pragma once
// The real wall clock and the machine's time zone ($TZ when set, else the system's setting).
#include <string>

#include "engine/platform/Clock.h"

namespace engine {

class SystemClock final : public Clock {
  public:
    // A zone that cannot be found is logged once at error level and UTC is used.
    SystemClock();
    DateTime UtcNow() const override;
};

}  // namespace engine
