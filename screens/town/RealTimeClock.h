#pragma once
// Real seconds as the town's timers count them: frame time while in the foreground, plus the
// wall-clock length of each stay in the background, so a wait pending at the return ends at once.
#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeSpan.h"

namespace ramparion {

class RealTimeClock {
  public:
    // Stands still while in the background.
    double Now() const;
    bool InBackground() const { return inBackground_; }

    // A second notice of the same kind is ignored.
    void EnterBackground();
    // The time spent away; a wall clock set back meanwhile counts as no time.
    engine::TimeSpan ReturnFromBackground();

    // For routines: resumes once `seconds` real seconds have passed from now.
    engine::WaitAwaiter WaitForSeconds(double seconds) const;

  private:
    double offset_ = 0;
    double frozenAt_ = 0;
    bool inBackground_ = false;
    engine::DateTime leftAtUtc_;
};

}  // namespace ramparion
