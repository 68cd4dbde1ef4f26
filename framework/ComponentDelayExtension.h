#pragma once
// Runs an action later on a component's routines: after game or real seconds, frames, or a test.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace ramparion {

// The returned handle stops the wait through component.StopRoutine(handle).
class ComponentDelayExtension {
  public:
    using Action = std::function<void()>;

    static engine::RoutineHandle InvokeDelay(engine::Component& component, float delay,
                                             Action action);
    static engine::RoutineHandle InvokeDelayRealtime(engine::Component& component, float delay,
                                                     Action action);
    // With frameCount <= 0 the action runs before this returns.
    static engine::RoutineHandle InvokeDelayFrame(engine::Component& component, int frameCount,
                                                  Action action);
    static engine::RoutineHandle InvokeDelayUntil(engine::Component& component,
                                                  std::function<bool()> predicate, Action action);
};

}  // namespace ramparion
