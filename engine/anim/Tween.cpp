/*
 * Runs one tween through its delay, its loops and its end. Update, Complete and Goto pass through
 * EnsureStarted to GotoElapsed, which turns seconds after the delay into a loop number and a
 * position, applies the value and calls Finish at the end. Callbacks may kill the tween, so
 * killed_ is tested again after them. Killing marks the tween and releases its waiters; the
 * manager drops it from its list later.
 */
#include "engine/anim/Tween.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
// Clocks are sums of frame times: a hair of slack keeps 60 frames of 1/60 s at one second.
constexpr double kSlack = 1e-7;
// Endless loops skipped over in one step are not replayed one by one.
constexpr int kMaxLoopsPerStep = 1000;
}  // namespace

Tween::Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}

// Waiters still pending here belong to a manager going away with the application.
Tween::~Tween() = default;

void Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
}

void Tween::SetEase(Ease ease, float overshoot) {
    ease_ = ease;
    overshoot_ = overshoot;
    // EvaluateEased prefers a curve over the ease, so the curve has to go for the new ease to
    // show.
    curve_.reset();
}

void Tween::SetEase(TweenCurve curve) {
    curve_ = std::make_shared<const TweenCurve>(std::move(curve));
}

void Tween::SetLink(Object* object) {
    link_ = Ref<Object>(object);
    // An empty link_ can mean never set or destroyed since; this flag lets LinkLost tell the two
    // apart.
    hasLink_ = object != nullptr;
}

bool Tween::Matches(const void* target) const {
    if (!target) return false;
    if (id_ == target) return true;
    return hasLink_ && static_cast<const void*>(link_.get()) == target;
}

double Tween::fullDuration() const {
    if (infiniteLoops()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay_) + static_cast<double>(loops_) * duration_;
}

float Tween::EvaluateEased(float t) const {
    return curve_ ? curve_->Evaluate(t) : EvaluateEase(ease_, t, overshoot_);
}

void Tween::Update(double dt) {
    if (killed_ || !playing_ || complete_) return;
    if (LinkLost()) {
        MarkKilled(false);
        return;
    }
    double remaining = dt;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += remaining;
        if (delayElapsed_ + kSlack < delay_) return;
        // Time beyond the delay goes to the first loop: delay 1, 0.9 already waited and dt 0.25
        // leave 0.15.
        remaining = delayElapsed_ > delay_ ? delayElapsed_ - delay_ : 0.0;
        delayElapsed_ = delay_;
    }
    EnsureStarted();
    if (killed_) return;
    GotoElapsed(elapsed_ + remaining, true);
}

void Tween::EnsureStarted() {
    if (started_) return;
    started_ = true;
    Begin();
    if (onStart_) onStart_();
}

void Tween::ApplyAt(int loop, double pos) {
    float t = duration_ > 0 ? static_cast<float>(pos / duration_) : 1.0f;
    // Reversing before the ease makes the way back retrace the same curve: a quarter into loop 1
    // evaluates at 0.75.
    if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) t = 1.0f - t;
    Apply(EvaluateEased(t), loop);
}

void Tween::GotoElapsed(double e, bool fire) {
    if (e < 0) e = 0;
    if (duration_ <= 0) {
        // Nothing to interpolate: the whole tween happens at once.
        int last = infiniteLoops() ? 0 : loops_ - 1;
        // The last loop's index decides where the value lands: two Yoyo loops give index 1, which
        // evaluates at 0, the start.
        ApplyAt(last, 0);
        elapsed_ = 0;
        completedLoops_ = infiniteLoops() ? 1 : loops_;
        if (fire && onUpdate_) onUpdate_();
        Finish(fire);
        return;
    }
    double total = infiniteLoops() ? std::numeric_limits<double>::infinity()
                                   : static_cast<double>(loops_) * duration_;
    bool done = !infiniteLoops() && e + kSlack >= total;
    if (done) e = total;
    int loop = done ? loops_ - 1 : static_cast<int>(std::floor((e + kSlack) / duration_));
    if (loop > completedLoops_) {
        if (loop - completedLoops_ > kMaxLoopsPerStep) completedLoops_ = loop - kMaxLoopsPerStep;
        // Each finished loop is put at its exact end before the next begins. With 2 s loops, going
        // from 0 to e = 4.5 ends loops 0 and 1, then lands 0.5 s into loop 2.
        for (int l = completedLoops_; l < loop; ++l) {
            ApplyAt(l, duration_);
            completedLoops_ = l + 1;
            if (fire && onStepComplete_) onStepComplete_();
            if (killed_) return;
            if (loopType_ == LoopType::Restart) OnLoopRestart();
        }
    }
    completedLoops_ = loop;
    double pos = done ? duration_ : e - loop * static_cast<double>(duration_);
    // The slack can enter a loop a hair early, which makes the position slightly negative.
    if (pos < 0) pos = 0;
    if (pos > duration_) pos = duration_;
    elapsed_ = e;
    ApplyAt(loop, pos);
    if (fire && onUpdate_) onUpdate_();
    if (killed_) return;
    if (done) {
        completedLoops_ = loops_;
        Finish(fire);
    } else {
        complete_ = false;
    }
}

void Tween::Finish(bool fire) {
    if (complete_) return;
    complete_ = true;
    if (fire && onStepComplete_) onStepComplete_();
    if (fire && onComplete_) onComplete_();
    // Waiters are released even when fire is false. Moving them out first keeps the walked list
    // fixed if AsTask is called meanwhile.
    auto waiters = std::move(waiters_);
    waiters_.clear();
    for (auto& w : waiters) w.SetResult();
    if (autoKill_ && !inSequence_ && !killed_) MarkKilled(true);
}

void Tween::GotoFromStart(double seconds, bool fire) {
    if (seconds + kSlack < delay_) {
        delayElapsed_ = seconds < 0 ? 0 : seconds;
        // Stepped back into the delay: a tween that had moved returns to its start.
        if (started_ && (elapsed_ > 0 || complete_)) {
            ApplyAt(0, 0);
            elapsed_ = 0;
            completedLoops_ = 0;
            complete_ = false;
        }
        return;
    }
    delayElapsed_ = delay_;
    EnsureStarted();
    if (killed_) return;
    double e = seconds - delay_;
    if (e < elapsed_) complete_ = false;
    GotoElapsed(e, fire);
}

void Tween::MarkKilled(bool runCallbacks) {
    if (killed_) return;
    // Set before the hooks run, so a Kill made from inside them returns at once.
    killed_ = true;
    OnKilled();
    if (runCallbacks && onKill_) onKill_();
    auto waiters = std::move(waiters_);
    waiters_.clear();
    for (auto& w : waiters) w.SetResult();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !LinkLost()) Complete();
    MarkKilled(!LinkLost());
}

void Tween::Complete() {
    if (killed_ || complete_ || infiniteLoops() || LinkLost()) return;
    delayElapsed_ = delay_;
    EnsureStarted();
    if (killed_) return;
    GotoElapsed(static_cast<double>(loops_) * duration_, true);
}

// For a tween that has started, started_ stays set: Begin and onStart do not run again, and the
// start value first captured is kept.
void Tween::Restart() {
    if (killed_) return;
    if (started_ && !LinkLost()) {
        ApplyAt(0, 0);
        OnLoopRestart();
    }
    delayElapsed_ = 0;
    elapsed_ = 0;
    completedLoops_ = 0;
    complete_ = false;
    playing_ = true;
}

void Tween::Goto(double seconds) {
    if (killed_ || LinkLost()) return;
    delayElapsed_ = delay_;
    EnsureStarted();
    if (killed_) return;
    complete_ = false;
    GotoElapsed(seconds, false);
}

Task<void> Tween::AsTask() {
    if (killed_ || complete_) return Task<void>::CompletedTask();
    TaskCompletionSource<void> tcs;
    waiters_.push_back(tcs);
    return tcs.GetTask();
}

}  // namespace engine
