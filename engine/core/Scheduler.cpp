/*
 * Runs coroutines from one suspension to the next. Start and StartChild give a routine an id and
 * run it at once; AddWait files the suspended handle by kind of wait, and ResumeDue or
 * ResumeEndOfFrame later continues it through Resume. Finishing or stopping only queues an id in
 * candidates_, and Reap destroys the frame once the routine is finished or suspended. Waits with
 * routine id 0 belong to other coroutines and have no entry in routines_, so the stop checks do
 * not apply to them.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Waits compare accumulated times; a hair of slack keeps 20 x 0.05 s from missing 1 s.
constexpr double kTimeSlack = 1e-7;
}  // namespace

// --- routine promise ---------------------------------------------------------------------

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // Id 0 means the scheduler never took this routine, so there is no entry to finish.
    if (h.promise().id == 0) return std::noop_coroutine();
    // The returned handle is resumed next: the waiting parent, or a no-op that gives control back
    // to whoever resumed this routine.
    return Application::Current().scheduler().OnFinished(h.promise().id);
}

// The exception ends here. The routine then finishes normally, so a parent awaiting it continues
// and does not see the failure.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine failed: {}", e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    Scheduler& s = Application::Current().scheduler();
    childId = s.StartChild(child.Release(), parent.promise().id);
    // The child was empty or ended during its first run. Returning false lets the parent go on
    // without suspending, after Reap has had a chance to free the child's frame.
    if (childId == 0 || s.IsFinished(childId)) {
        s.Reap();
        return false;
    }
    return true;
}

void RegisterWait(std::coroutine_handle<> h, uint64_t routineId, WaitRequest request) {
    Application::Current().scheduler().AddWait(h, routineId, std::move(request));
}

void MarkRoutineSuspended(uint64_t routineId, bool suspended) {
    Application::Current().scheduler().SetSuspended(routineId, suspended);
}

// --- scheduler ----------------------------------------------------------------------------

Scheduler::~Scheduler() {
    for (auto& [id, st] : routines_)
        if (st.handle) st.handle.destroy();
    // Task frames still waiting are destroyed by the task registry, not here.
}

RoutineHandle Scheduler::Start(Routine routine, const Component* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint64_t id = nextId_++;
    h.promise().id = id;
    routines_[id] = State{h, owner};
    if (owner) byOwner_[owner].push_back(id);
    // Marks the routine as running, so that a stop request from its own body cannot destroy the
    // frame under it.
    SetSuspended(id, false);
    h.resume();
    Reap();
    // The handle is empty when the routine has already ended and been reaped.
    return routines_.count(id) ? RoutineHandle{id} : RoutineHandle{};
}

uint64_t Scheduler::StartChild(Routine::Handle child, uint64_t parentId) {
    if (!child) return 0;
    auto pit = routines_.find(parentId);
    // A child shares its parent's owner, so StopAllOf reaches it as well.
    const Component* owner = pit != routines_.end() ? pit->second.owner : nullptr;
    uint64_t id = nextId_++;
    child.promise().id = id;
    routines_[id] = State{child, owner, parentId};
    if (owner) byOwner_[owner].push_back(id);
    if (pit != routines_.end()) pit->second.child = id;
    SetSuspended(id, false);
    child.resume();
    auto it = routines_.find(id);
    // Only a child that is still unfinished may wake the parent later. One that ended in its first
    // run leaves parentWaiting false, so OnFinished does not resume a parent that ChildAwaiter is
    // about to continue anyway.
    if (it != routines_.end() && !it->second.finished) {
        it->second.parentWaiting = true;
        if (pit != routines_.end()) pit->second.suspended = true;
    }
    return id;
}

std::coroutine_handle<> Scheduler::OnFinished(uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return std::noop_coroutine();
    State& st = it->second;
    st.finished = true;
    st.suspended = true;
    candidates_.push_back(id);
    // A stopped parent is not resumed; it is left for Reap.
    if (st.parent && st.parentWaiting && !st.stopRequested) {
        auto pit = routines_.find(st.parent);
        if (pit != routines_.end() && !pit->second.stopRequested) {
            pit->second.child = 0;
            pit->second.suspended = false;
            return pit->second.handle;
        }
    }
    return std::noop_coroutine();
}

void Scheduler::SetSuspended(uint64_t id, bool suspended) {
    auto it = routines_.find(id);
    if (it != routines_.end()) it->second.suspended = suspended;
}

bool Scheduler::IsFinished(uint64_t id) const {
    auto it = routines_.find(id);
    return it == routines_.end() || it->second.finished;
}

void Scheduler::RequestStop(uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end() || it->second.stopRequested) return;
    it->second.stopRequested = true;
    candidates_.push_back(id);
    // The stop runs down the chain of awaited children, so a routine waiting on a child that waits
    // on another queues all three.
    if (it->second.child) RequestStop(it->second.child);
}

void Scheduler::Stop(RoutineHandle handle) {
    RequestStop(handle.id);
    Reap();
}

void Scheduler::StopAllOf(const Component* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    std::vector<uint64_t> ids = it->second;
    // All routines of the owner are marked before anything is destroyed, so destructors run by
    // Reap find the whole set already stopped.
    for (uint64_t id : ids) RequestStop(id);
    Reap();
}

void Scheduler::Reap() {
    // A call from a destructor returns at once; the ids it queued are picked up by the loop
    // already running.
    if (reaping_ || candidates_.empty()) return;
    reaping_ = true;
    // Destroying a frame runs its destructors, which may stop or finish other routines.
    while (!candidates_.empty()) {
        std::vector<uint64_t> batch;
        batch.swap(candidates_);
        std::vector<uint64_t> notYet;
        for (uint64_t id : batch) {
            auto it = routines_.find(id);
            if (it == routines_.end()) continue;
            State& st = it->second;
            // A stopped routine that is still executing must keep its frame until it suspends.
            if (!(st.finished || (st.stopRequested && st.suspended))) {
                notYet.push_back(id);  // still running: reaped once it suspends
                continue;
            }
            // The fields are copied and the entry is erased before the frame is destroyed, because
            // destructors may call back into the scheduler and must not find this id.
            Routine::Handle h = st.handle;
            const Component* owner = st.owner;
            uint64_t parent = st.parent;
            routines_.erase(it);
            if (owner) {
                auto oit = byOwner_.find(owner);
                if (oit != byOwner_.end()) {
                    auto& v = oit->second;
                    v.erase(std::remove(v.begin(), v.end(), id), v.end());
                    if (v.empty()) byOwner_.erase(oit);
                }
            }
            if (parent) {
                auto pit = routines_.find(parent);
                if (pit != routines_.end() && pit->second.child == id) pit->second.child = 0;
            }
            if (h) h.destroy();
        }
        if (!notYet.empty()) {
            candidates_.insert(candidates_.end(), notYet.begin(), notYet.end());
            // Only running routines are left, and going round again would spin forever. They stay
            // queued for a later Reap, such as the one Resume makes after the coroutine returns
            // control.
            if (candidates_.size() == notYet.size()) break;  // nothing more can go now
        }
    }
    reaping_ = false;
}

namespace {
// The heaps' order as a function object, so the heap operations inline it.
constexpr auto kLater = [](const auto& a, const auto& b) {
    // The standard heap puts its greatest element in front, so ordering by later brings the
    // earliest due time there. Of two entries due at 2.0 with seq 5 and 8, 5 comes first.
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
};
}  // namespace

void Scheduler::AddWait(std::coroutine_handle<> h, uint64_t routineId, WaitRequest request) {
    // From here on a stop can destroy the frame, because the coroutine is suspended.
    if (routineId) SetSuspended(routineId, true);
    const uint64_t seq = nextSeq_++;
    const int64_t frame = time_.frameCount();
    switch (request.kind) {
        case WaitKind::ScaledSeconds:
            // The due time is absolute on the scaled clock: a wait of 1.5 made at time 10 is due
            // at 11.5.
            scaled_.push_back({time_.time() + request.seconds, seq, h, routineId, frame});
            std::push_heap(scaled_.begin(), scaled_.end(), kLater);
            return;
        case WaitKind::RealSeconds:
            real_.push_back({time_.unscaledTime() + request.seconds, seq, h, routineId, frame});
            std::push_heap(real_.begin(), real_.end(), kLater);
            return;
        default:
            break;
    }
    Wait w;
    w.handle = h;
    w.routineId = routineId;
    w.seq = seq;
    w.frame = frame;
    w.request = std::move(request);
    (w.request.kind == WaitKind::EndOfFrame ? endOfFrame_ : waits_).push_back(std::move(w));
}

bool Scheduler::IsReady(const Wait& w) const {
    if (time_.frameCount() <= w.frame) return false;  // never in the frame it was registered
    switch (w.request.kind) {
        case WaitKind::Frames:
            // WaitFrames(3) made in frame 10 is ready in frame 13; a count of 0 or less acts as 1,
            // giving frame 11.
            return time_.frameCount() >= w.frame + std::max<int64_t>(1, w.request.frames);
        case WaitKind::Until:
            return w.request.predicate ? w.request.predicate() : true;
        default:
            return true;
    }
}

void Scheduler::Resume(std::coroutine_handle<> handle, uint64_t routineId) {
    if (routineId) {
        auto it = routines_.find(routineId);
        // Checked before the handle is touched, since an earlier coroutine in the same batch may
        // have stopped this routine and its frame may be gone.
        if (it == routines_.end() || it->second.stopRequested) return;
        it->second.suspended = false;
    }
    handle.resume();
    // Frees whatever finished or was stopped during this step, now that the coroutine has given
    // control back.
    Reap();
}

void Scheduler::PopDue(std::vector<Timed>& heap, double now) {
    // Entries made this frame wait for the next one even when due; set them aside meanwhile.
    held_.clear();
    while (!heap.empty() && now + kTimeSlack >= heap.front().due) {
        std::pop_heap(heap.begin(), heap.end(), kLater);
        const Timed w = heap.back();
        heap.pop_back();
        // A routine stopped meanwhile is skipped when its turn comes (Resume looks it up).
        if (time_.frameCount() > w.frame)
            ready_.push_back({w.due, w.seq, w.handle, w.routineId});
        else if (!w.routineId || routines_.count(w.routineId))
            held_.push_back(w);
    }
    // Put back only after the loop; inside it they would still be due and be popped again without
    // end. A wait of 0 seconds made in frame 10 is held here and becomes ready in frame 11.
    for (const Timed& w : held_) {
        heap.push_back(w);
        std::push_heap(heap.begin(), heap.end(), kLater);
    }
    held_.clear();
}

void Scheduler::ResumeDue() {
    ready_.clear();
    PopDue(scaled_, time_.time());
    PopDue(real_, time_.unscaledTime());
    if (!waits_.empty()) {
        size_t write = 0;
        for (size_t i = 0; i < waits_.size(); ++i) {
            Wait& w = waits_[i];
            if (w.routineId && !routines_.count(w.routineId)) continue;  // stopped meanwhile
            if (IsReady(w)) {
                // Due 0 places these ahead of timed waits with a positive due time, and among
                // themselves in the order they were registered.
                ready_.push_back({0, w.seq, w.handle, w.routineId});
            } else {
                // Waits that stay are moved down over the gaps, which keeps their order without a
                // second list.
                if (write != i) waits_[write] = std::move(w);
                ++write;
            }
        }
        waits_.resize(write);
    }
    if (ready_.empty()) return;
    // (due, seq) never ties, so a plain sort keeps the order a stable one would; each heap gave
    // its run in order already, so the usual case is sorted.
    auto earlier = [](const Ready& a, const Ready& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    };
    if (!std::is_sorted(ready_.begin(), ready_.end(), earlier))
        std::sort(ready_.begin(), ready_.end(), earlier);
    // Resumed routines may add waits, never resume due ones: the batch is this frame's alone.
    resuming_.swap(ready_);
    for (const Ready& w : resuming_) Resume(w.handle, w.routineId);
    resuming_.clear();
}

void Scheduler::ResumeEndOfFrame() {
    if (endOfFrame_.empty()) return;
    std::vector<Wait> batch;
    // Swapped out first, so a coroutine that waits for the end of frame again lands in the fresh
    // list and runs at the next call, not in this loop.
    batch.swap(endOfFrame_);
    for (auto& w : batch) {
        if (w.routineId && !routines_.count(w.routineId)) continue;
        Resume(w.handle, w.routineId);
    }
    // Keep the larger buffer for the next frame's waits.
    batch.clear();
    // Done only if nothing was registered meanwhile, as the swap would otherwise discard the new
    // waits.
    if (endOfFrame_.empty()) endOfFrame_.swap(batch);
}

}  // namespace engine
