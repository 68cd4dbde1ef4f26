/*
 * Each routine suspends on one kind of wait and then calls the action unless it is empty.
 * Callables are taken by value, so the suspended routine owns them and does not depend on the
 * caller's objects.
 */
#include "framework/DelayRoutines.h"

#include <utility>

namespace ramparion {

engine::Routine DelayRoutines::CRDelayAction(float delay, Action action) {
    co_await engine::WaitForSeconds(delay);
    if (action) action();
}

engine::Routine DelayRoutines::CRDelayActionRealtime(float delay, Action action) {
    co_await engine::WaitForSecondsRealtime(delay);
    if (action) action();
}

engine::Routine DelayRoutines::CRDelayFrameAction(int frameCount, Action action) {
    for (int i = 0; i < frameCount; ++i) co_await engine::NextFrame();
    if (action) action();
}

engine::Routine DelayRoutines::CRDelayUntilAction(std::function<bool()> predicate, Action action) {
    co_await engine::WaitUntil(std::move(predicate));
    if (action) action();
}

}  // namespace ramparion
