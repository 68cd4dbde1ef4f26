#pragma once
// Main-thread tasks: eager coroutines that run synchronously up to their first pending await.
// Faults travel to whoever awaits the task; fire-and-forget tasks log theirs.
//
//   engine::Task<int> LoadRt() { co_await engine::WaitForSeconds(1); co_return 5; }
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

namespace detail {
struct TaskStateBase {
    bool done = false;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;
    std::vector<std::function<void()>> callbacks;
    void Finish();  // resumes waiters and runs callbacks, in the order they came
};
template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// Live task frames, so the application can free those still suspended when it shuts down.
void RegisterTaskHandle(void* promise, std::coroutine_handle<> h);
void UnregisterTaskFrame(void* promise);
void LogForgottenFault(const std::exception_ptr& e);
std::string MessageOf(const std::exception_ptr& e);
}  // namespace detail

void DestroyPendingTaskFrames();

template <class T>
class Task;

namespace detail {
template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    TaskPromiseBase() = default;
    ~TaskPromiseBase() { UnregisterTaskFrame(this); }
    template <class P>
    void Track(P& derived) {
        RegisterTaskHandle(this, std::coroutine_handle<P>::from_promise(derived));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            auto st = h.promise().state;
            h.destroy();  // nothing touches the frame after this
            st->Finish();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }
};
}  // namespace detail

namespace detail {
// What every task handle offers, whatever its result type.
template <class T>
class TaskHandle {
  public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState<T>> st) : state_(std::move(st)) {}

    bool Valid() const { return static_cast<bool>(state_); }
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return IsCompleted() && state_->error; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !state_->error; }
    std::exception_ptr Exception() const { return state_ ? state_->error : nullptr; }
    // The fault's what() ("unknown error" for one that is not a std::exception); empty when the
    // task has not failed.
    std::string FaultMessage() const {
        return IsFaulted() ? MessageOf(state_->error) : std::string();
    }
    // Runs once the task ends (now, if it has).
    void ContinueWith(std::function<void()> fn) const {
        if (state_->done)
            fn();
        else
            state_->callbacks.push_back(std::move(fn));
    }
    void Forget() const {
        // The state runs its own callbacks, so a raw pointer is safe and makes no ownership cycle.
        TaskStateBase* st = state_.get();
        ContinueWith([st] {
            if (st->error) LogForgottenFault(st->error);
        });
    }

    bool await_ready() const noexcept { return state_->done; }
    void await_suspend(std::coroutine_handle<> h) const { state_->waiters.push_back(h); }

  protected:
    static std::shared_ptr<TaskState<T>> Finished(std::exception_ptr e) {
        auto st = std::make_shared<TaskState<T>>();
        st->error = e;
        st->done = true;
        return st;
    }
    void RequireCompleted() const {
        if (!IsCompleted()) throw std::logic_error("Task is not completed");
        RethrowFault();
    }
    void RethrowFault() const {
        if (state_->error) std::rethrow_exception(state_->error);
    }
    std::shared_ptr<TaskState<T>> state_;
};
}  // namespace detail

template <class T>
class Task : public detail::TaskHandle<T> {
  public:
    struct promise_type : detail::TaskPromiseBase<T> {
        Task get_return_object() {
            this->Track(*this);
            return Task(this->state);
        }
        template <class U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> st)
        : detail::TaskHandle<T>(std::move(st)) {}

    static Task FromResult(T v) {
        auto st = std::make_shared<detail::TaskState<T>>();
        st->value.emplace(std::move(v));
        st->done = true;
        return Task(st);
    }
    static Task FromException(std::exception_ptr e) { return Task(Task::Finished(e)); }

    // The value of a finished task; rethrows its fault.
    const T& Result() const {
        this->RequireCompleted();
        return *this->state_->value;
    }
    T await_resume() const {
        this->RethrowFault();
        return *this->state_->value;
    }
};

template <>
class Task<void> : public detail::TaskHandle<void> {
  public:
    struct promise_type : detail::TaskPromiseBase<void> {
        Task get_return_object() {
            this->Track(*this);
            return Task(this->state);
        }
        void return_void() {}
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<void>> st) : TaskHandle(std::move(st)) {}
    static Task CompletedTask() { return Task(Finished(nullptr)); }
    static Task FromException(std::exception_ptr e) { return Task(Finished(e)); }

    void Result() const { RequireCompleted(); }
    void await_resume() const { RethrowFault(); }
};

// A task finished from outside: by a callback, a worker's result or a test.
template <class T>
class TaskCompletionSource {
  public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsSet() const { return state_->done; }
    template <class U = T>
    bool SetResult(U&& v) requires(!std::is_void_v<T>) {
        if (state_->done) return false;
        state_->value.emplace(std::forward<U>(v));
        state_->Finish();
        return true;
    }
    bool SetResult() requires std::is_void_v<T> {
        if (state_->done) return false;
        state_->Finish();
        return true;
    }
    bool SetException(std::exception_ptr e) {
        if (state_->done) return false;
        state_->error = e;
        state_->Finish();
        return true;
    }

  private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

// Delays and frame yields as tasks (inside a coroutine, co_await the waits directly).
Task<void> Delay(double seconds, bool unscaled = false);
Task<void> DelayFrames(int64_t frames);
Task<void> Yield();

// Waits for every task; a fault is raised after all have ended (the first in order).
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> out;
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            out.push_back(co_await t);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return out;
}
Task<void> WhenAll(std::vector<Task<void>> tasks);

// Index of the first task to end (the lowest index among those already ended).
template <class T>
Task<size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    TaskCompletionSource<size_t> tcs;
    for (size_t i = 0; i < tasks.size(); ++i) {
        tasks[i].ContinueWith([tcs, i]() mutable { tcs.SetResult(i); });
    }
    return tcs.GetTask();
}

}  // namespace engine
