#pragma once
// Timed routines: coroutines owned by a component that wait on frames, time or conditions.
//
//   engine::Routine SpawnMonstersRt() {
//       co_await engine::WaitForSeconds(1.0f);   // scaled game time
//       co_await engine::NextFrame();
//   }
//   StartRoutine(SpawnMonstersRt());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Scheduler;

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
  public:
    struct promise_type {
        uint64_t id = 0;  // set when the scheduler takes the routine
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return static_cast<bool>(h_); }

    // Awaiting a routine inside another runs it as a child and resumes the parent when it ends.
    struct ChildAwaiter {
        Routine& child;
        uint64_t childId = 0;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() & { return ChildAwaiter{*this}; }
    ChildAwaiter operator co_await() && { return ChildAwaiter{*this}; }

  private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// --- waits: usable inside routines and inside Task coroutines --------------------------------

enum class WaitKind { NextFrame, EndOfFrame, Frames, ScaledSeconds, RealSeconds, Until };

struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    int64_t frames = 0;
    std::function<bool()> predicate;
};

// Registers the suspended coroutine with the current application's scheduler.
void RegisterWait(std::coroutine_handle<> h, uint64_t routineId, WaitRequest request);
void MarkRoutineSuspended(uint64_t routineId, bool suspended);

struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        uint64_t id = 0;
        if constexpr (std::is_same_v<P, Routine::promise_type>) id = h.promise().id;
        RegisterWait(h, id, std::move(request));
    }
    void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() {
    return {WaitRequest{WaitKind::NextFrame}};
}
inline WaitAwaiter WaitForEndOfFrame() {
    return {WaitRequest{WaitKind::EndOfFrame}};
}
inline WaitAwaiter WaitFrames(int64_t n) {
    return {WaitRequest{WaitKind::Frames, 0, n}};
}
// Scaled game time: stands still at time scale 0; t <= 0 resumes next frame.
inline WaitAwaiter WaitForSeconds(double t) {
    return {WaitRequest{WaitKind::ScaledSeconds, t}};
}
// Unscaled time: ignores the battle speed.
inline WaitAwaiter WaitForSecondsRealtime(double t) {
    return {WaitRequest{WaitKind::RealSeconds, t}};
}
// Checked once a frame, in the routine phase.
inline WaitAwaiter WaitUntil(std::function<bool()> pred) {
    return {WaitRequest{WaitKind::Until, 0, 0, std::move(pred)}};
}
inline WaitAwaiter WaitWhile(std::function<bool()> pred) {
    return {WaitRequest{WaitKind::Until, 0, 0, [p = std::move(pred)] { return !p(); }}};
}

}  // namespace engine
