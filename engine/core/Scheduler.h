#pragma once
// Owns running routines and every pending wait (routines and tasks), and resumes them in the
// frame's routine phase ordered by (due time, start sequence).
#include <coroutine>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;

class Scheduler {
  public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle Start(Routine routine, const Component* owner);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineHandle handle) const { return routines_.count(handle.id) != 0; }
    size_t RunningCount() const { return routines_.size(); }

    void AddWait(std::coroutine_handle<> h, uint64_t routineId, WaitRequest request);
    // Frame phase: due waits other than end-of-frame.
    void ResumeDue();
    // Frame phase: end-of-frame waits registered before this call.
    void ResumeEndOfFrame();
    size_t PendingWaits() const {
        return waits_.size() + scaled_.size() + real_.size() + endOfFrame_.size();
    }

    // Used by the routine machinery.
    uint64_t StartChild(Routine::Handle child, uint64_t parentId);
    std::coroutine_handle<> OnFinished(uint64_t id);
    void SetSuspended(uint64_t id, bool suspended);
    bool IsFinished(uint64_t id) const;
    void Reap();

  private:
    struct State {
        Routine::Handle handle;
        const Component* owner = nullptr;
        uint64_t parent = 0;
        uint64_t child = 0;
        bool suspended = true;
        bool finished = false;
        bool stopRequested = false;
        bool parentWaiting = false;
    };
    struct Wait {
        std::coroutine_handle<> handle;
        uint64_t routineId = 0;
        uint64_t seq = 0;
        WaitRequest request;
        int64_t frame = 0;  // frame it was registered in
    };
    // A timed wait needs no request: small and trivially copied, so the heaps move it cheaply.
    struct Timed {
        double due;
        uint64_t seq;
        std::coroutine_handle<> handle;
        uint64_t routineId;
        int64_t frame;
    };
    // What resumes this frame, in (due, seq) order; waits other than timed ones are due at 0.
    struct Ready {
        double due;
        uint64_t seq;
        std::coroutine_handle<> handle;
        uint64_t routineId;
    };
    bool IsReady(const Wait& w) const;
    void PopDue(std::vector<Timed>& heap, double now);
    void Resume(std::coroutine_handle<> handle, uint64_t routineId);
    void RequestStop(uint64_t id);

    const Time& time_;
    std::unordered_map<uint64_t, State> routines_;
    std::unordered_map<const Component*, std::vector<uint64_t>> byOwner_;
    std::vector<Wait> waits_;    // frame counts and conditions
    std::vector<Timed> scaled_;  // min-heaps by (due, seq)
    std::vector<Timed> real_;
    std::vector<Wait> endOfFrame_;
    // Scratch lists kept between frames, so a frame allocates nothing.
    std::vector<Ready> ready_;
    std::vector<Timed> held_;
    std::vector<Ready> resuming_;
    std::vector<uint64_t> candidates_;  // finished or stopped, to destroy once suspended
    uint64_t nextId_ = 1;
    uint64_t nextSeq_ = 1;
    bool reaping_ = false;
};

}  // namespace engine
