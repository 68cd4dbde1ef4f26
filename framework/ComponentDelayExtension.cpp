/*
 * Builds the DelayRoutines routine for each kind of wait and starts it on the given component,
 * handing the handle from StartRoutine straight back. Nothing is stored here, so the caller must
 * keep the handle if it may want to stop the wait.
 */
#include "framework/ComponentDelayExtension.h"

#include <utility>

#include "framework/DelayRoutines.h"

namespace ramparion {

engine::RoutineHandle ComponentDelayExtension::InvokeDelay(engine::Component& component,
                                                           float delay, Action action) {
    return component.StartRoutine(DelayRoutines::CRDelayAction(delay, std::move(action)));
}

engine::RoutineHandle ComponentDelayExtension::InvokeDelayRealtime(engine::Component& component,
                                                                   float delay, Action action) {
    return component.StartRoutine(DelayRoutines::CRDelayActionRealtime(delay, std::move(action)));
}

engine::RoutineHandle ComponentDelayExtension::InvokeDelayFrame(engine::Component& component,
                                                                int frameCount, Action action) {
    return component.StartRoutine(DelayRoutines::CRDelayFrameAction(frameCount, std::move(action)));
}

engine::RoutineHandle ComponentDelayExtension::InvokeDelayUntil(engine::Component& component,
                                                                std::function<bool()> predicate,
                                                                Action action) {
    // Both callables move into the routine, so the caller's own objects may go first; what they
    // capture by reference must still outlive the wait.
    return component.StartRoutine(
        DelayRoutines::CRDelayUntilAction(std::move(predicate), std::move(action)));
}

}  // namespace ramparion
