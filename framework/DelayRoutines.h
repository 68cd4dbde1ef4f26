#pragma once
// The routines behind the delayed actions: wait on game time, real time, frames or a condition.
#include <functional>

#include "engine/core/Routine.h"

namespace ramparion {

// Each runs `action` when present once its wait is over. They live on the component that
// starts them: deactivating or destroying its object ends them before the action runs.
class DelayRoutines {
  public:
    using Action = std::function<void()>;

    // Scaled game time: slower at low battle speed, still at time scale 0.
    static engine::Routine CRDelayAction(float delay, Action action);
    static engine::Routine CRDelayActionRealtime(float delay, Action action);
    // One frame per step; none when frameCount <= 0, so the action runs inside the start call.
    static engine::Routine CRDelayFrameAction(int frameCount, Action action);
    // The predicate is asked once a frame.
    static engine::Routine CRDelayUntilAction(std::function<bool()> predicate, Action action);
};

}  // namespace ramparion
