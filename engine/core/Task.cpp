/*
 * Holds the non-template half of tasks: finishing a state, tracking live coroutine frames,
 * reporting faults and the ready-made delay tasks. Frames register on creation and unregister when
 * their promise is destroyed, so the registry holds just those that shutdown must still free.
 */
#include "engine/core/Task.h"

#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {

namespace detail {

void TaskStateBase::Finish() {
    done = true;
    // done is already set, so late arrivals run at once; moving the lists out keeps the loops
    // independent of whatever the resumed code does to this state.
    auto w = std::move(waiters);
    auto c = std::move(callbacks);
    waiters.clear();
    callbacks.clear();
    for (auto h : w) h.resume();
    for (auto& fn : c) fn();
}

namespace {
std::unordered_map<void*, std::coroutine_handle<>>& Handles() {
    static std::unordered_map<void*, std::coroutine_handle<>> handles;
    return handles;
}
}  // namespace

void UnregisterTaskFrame(void* promise) {
    Handles().erase(promise);
}
void RegisterTaskHandle(void* promise, std::coroutine_handle<> h) {
    Handles()[promise] = h;
}

std::string MessageOf(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown error";
    }
}

void LogForgottenFault(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::Error("Task failed: {}", ex.what());
    } catch (...) {
        Log::Error("Task failed with an unknown exception");
    }
}

}  // namespace detail

void DestroyPendingTaskFrames() {
    auto& handles = detail::Handles();
    while (!handles.empty()) {
        auto h = handles.begin()->second;
        // Erased before destroy(), because the promise destructor erases from this same map;
        // restarting from begin() avoids a stale iterator.
        handles.erase(handles.begin());
        h.destroy();
    }
}

Task<void> Delay(double seconds, bool unscaled) {
    if (unscaled)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await WaitForSeconds(seconds);
}

Task<void> DelayFrames(int64_t frames) {
    co_await WaitFrames(frames);
}

Task<void> Yield() {
    co_await NextFrame();
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            // Tasks start eagerly, so awaiting them in turn doesn't serialise them: delays of 1
            // and 3 seconds take about 3.
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace engine
