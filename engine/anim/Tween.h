#pragma once
// One running tween: delay, duration, loops, ease, clock and callbacks around a value change that
// subclasses apply. Owned by the TweenManager (or by the sequence holding it); game code holds a
// TweenHandle.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {

enum class LoopType {
    Restart,     // each loop starts again from the start value
    Yoyo,        // every other loop plays backwards
    Incremental  // each loop continues from where the last one ended
};

class TweenManager;
class TweenSequence;

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    using Callback = std::function<void()>;

    explicit Tween(float duration);
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- settings (before the tween starts, except where noted) ---
    void SetDelay(float seconds) { delay_ = seconds < 0 ? 0 : seconds; }
    // -1 loops for ever.
    void SetLoops(int loops, LoopType type = LoopType::Restart);
    void SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    void SetEase(TweenCurve curve);
    // Unscaled time keeps running while the game is paused or sped up.
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    // The end is taken as an offset from the start value.
    void SetRelative(bool relative) { relative_ = relative; }
    // Off: the tween stays (complete) until killed, so it can be rewound or restarted.
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    // Any pointer used as a key by TweenManager::Kill.
    void SetId(const void* id) { id_ = id; }
    // The tween dies, without touching anything, once this object is destroyed.
    void SetLink(Object* object);

    void OnStart(Callback fn) { onStart_ = std::move(fn); }
    void OnUpdate(Callback fn) { onUpdate_ = std::move(fn); }
    void OnStepComplete(Callback fn) { onStepComplete_ = std::move(fn); }
    void OnComplete(Callback fn) { onComplete_ = std::move(fn); }
    void OnKill(Callback fn) { onKill_ = std::move(fn); }

    // --- control ---
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    // `complete` first jumps to the end (not for endless loops) and runs the completion callback.
    void Kill(bool complete = false);
    // Jumps to the end of the last loop; endless loops end their current loop.
    void Complete();
    // Back to the start values, delay included, and playing.
    void Restart();
    // Jumps to `seconds` after the delay, loops included.
    void Goto(double seconds);

    // Ends when the tween completes or is killed.
    Task<void> AsTask();

    // --- state ---
    bool IsKilled() const { return killed_; }
    bool IsPlaying() const { return playing_ && !killed_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsStarted() const { return started_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    int completedLoops() const { return completedLoops_; }
    // Seconds played after the delay, loops included.
    double elapsed() const { return elapsed_; }
    // Delay plus every loop; infinite for endless loops.
    double fullDuration() const;
    bool unscaled() const { return unscaled_; }
    const void* id() const { return id_; }
    Object* link() const { return hasLink_ ? link_.get() : nullptr; }
    bool LinkLost() const { return hasLink_ && !link_; }
    bool Matches(const void* target) const;

  protected:
    // Captures the start value; runs once, when the delay is over.
    virtual void Begin() {}
    // Puts the value at `eased` (0-1, past the ends for back eases) of loop `loop`.
    virtual void Apply(float eased, int loop) = 0;
    // A loop ended and a Restart loop begins: sequences put their children back.
    virtual void OnLoopRestart() {}
    // The tween was killed: sequences kill their children.
    virtual void OnKilled() {}
    float EvaluateEased(float t) const;

    float duration_;

  private:
    friend class TweenManager;
    friend class TweenSequence;

    // Advances by `dt` seconds of its own clock.
    void Update(double dt);
    // Plays to `seconds` after the start (delay included), as a sequence drives its children.
    void GotoFromStart(double seconds, bool fireCallbacks);
    void GotoElapsed(double e, bool fireCallbacks);
    void ApplyAt(int loop, double pos);
    void EnsureStarted();
    void Finish(bool fireCallbacks);
    bool infiniteLoops() const { return loops_ < 0; }

    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    float overshoot_ = kDefaultOvershoot;
    std::shared_ptr<const TweenCurve> curve_;
    bool unscaled_ = false;
    bool relative_ = false;
    bool autoKill_ = true;
    const void* id_ = nullptr;
    Ref<Object> link_;
    bool hasLink_ = false;

    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
    std::vector<TaskCompletionSource<void>> waiters_;

    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool inSequence_ = false;
    double delayElapsed_ = 0;
    double elapsed_ = 0;
    int completedLoops_ = 0;
    int64_t createdFrame_ = -1;
    uint64_t sequence_ = 0;

  protected:
    void MarkKilled(bool runCallbacks);
    bool relative() const { return relative_; }
    LoopType loopMode() const { return loopType_; }
};

}  // namespace engine
