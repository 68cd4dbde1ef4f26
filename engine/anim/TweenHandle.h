/*
 * Wraps a weak pointer to a Tween behind calls that chain. Settings go through Do, which locks the
 * pointer, skips killed tweens and returns the concrete handle type. Control and state calls lock
 * the pointer themselves for the length of one call, and queries fall back to false or zero when
 * the tween has been freed.
 */
#pragma once
// What game code keeps of a tween: settings that chain, control and state. A handle never keeps
// a tween alive; once the tween is killed every call is a harmless no-op.
#include <memory>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/core/Routine.h"

namespace engine {

// Self must be the class that derives from this one, because Do casts *this to it. That way a
// chain started on a derived handle keeps that handle's own methods available.
template <class Self>
class BasicTweenHandle {
  public:
    BasicTweenHandle() = default;
    explicit BasicTweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        return Do([&](Tween& t) { t.SetEase(ease, overshoot); });
    }
    Self& SetEase(TweenCurve curve) {
        return Do([&](Tween& t) { t.SetEase(std::move(curve)); });
    }
    Self& SetDelay(float seconds) {
        return Do([&](Tween& t) { t.SetDelay(seconds); });
    }
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Do([&](Tween& t) { t.SetLoops(loops, type); });
    }
    Self& SetUnscaled(bool unscaled = true) {
        return Do([&](Tween& t) { t.SetUnscaled(unscaled); });
    }
    Self& SetRelative(bool relative = true) {
        return Do([&](Tween& t) { t.SetRelative(relative); });
    }
    Self& SetAutoKill(bool autoKill) {
        return Do([&](Tween& t) { t.SetAutoKill(autoKill); });
    }
    Self& SetId(const void* id) {
        return Do([&](Tween& t) { t.SetId(id); });
    }
    Self& SetLink(Object* object) {
        return Do([&](Tween& t) { t.SetLink(object); });
    }
    // The tween holds one callback per event, so setting a second one replaces the first. The same
    // goes for the four setters below.
    Self& OnStart(Tween::Callback fn) {
        return Do([&](Tween& t) { t.OnStart(std::move(fn)); });
    }
    Self& OnUpdate(Tween::Callback fn) {
        return Do([&](Tween& t) { t.OnUpdate(std::move(fn)); });
    }
    Self& OnStepComplete(Tween::Callback fn) {
        return Do([&](Tween& t) { t.OnStepComplete(std::move(fn)); });
    }
    Self& OnComplete(Tween::Callback fn) {
        return Do([&](Tween& t) { t.OnComplete(std::move(fn)); });
    }
    Self& OnKill(Tween::Callback fn) {
        return Do([&](Tween& t) { t.OnKill(std::move(fn)); });
    }

    void Kill(bool complete = false) const {
        // The locked pointer keeps the tween in memory until the call returns, whatever its
        // callbacks do to the manager's list.
        if (auto t = tween_.lock()) t->Kill(complete);
    }
    void Complete() const {
        if (auto t = tween_.lock()) t->Complete();
    }
    void Pause() const {
        if (auto t = tween_.lock()) t->Pause();
    }
    void Play() const {
        if (auto t = tween_.lock()) t->Play();
    }
    void Restart() const {
        if (auto t = tween_.lock()) t->Restart();
    }
    void Goto(double seconds) const {
        if (auto t = tween_.lock()) t->Goto(seconds);
    }

    // Alive: not killed yet (a finished tween with auto-kill off stays alive).
    bool IsActive() const {
        auto t = tween_.lock();
        // Both tests are needed: a killed tween stays in the manager's list until the end of an
        // update pass, so the lock can still succeed.
        return t && !t->IsKilled();
    }
    bool IsPlaying() const {
        auto t = tween_.lock();
        return t && t->IsPlaying();
    }
    bool IsComplete() const {
        auto t = tween_.lock();
        // A tween that finished and was killed automatically reads as complete only until it is
        // freed; after that this returns false.
        return t && t->IsComplete();
    }
    double Elapsed() const {
        auto t = tween_.lock();
        return t ? t->elapsed() : 0.0;
    }
    float Duration() const {
        auto t = tween_.lock();
        return t ? t->duration() : 0.0f;
    }
    int CompletedLoops() const {
        auto t = tween_.lock();
        return t ? t->completedLoops() : 0;
    }
    // Ends when the tween completes or is killed; already ended for a dead handle.
    Task<void> AsTask() const {
        auto t = tween_.lock();
        return t ? t->AsTask() : Task<void>::CompletedTask();
    }

    // For routines: `co_await handle.WaitForCompletion();` resumes on the first frame after the
    // tween completed or was killed.
    WaitAwaiter WaitForCompletion() const {
        // The condition captures a weak copy, not this, so the handle may go out of scope while
        // the routine waits and the tween is not kept alive by it. A paused tween keeps the
        // routine waiting.
        std::weak_ptr<Tween> weak = tween_;
        return WaitWhile([weak] {
            auto t = weak.lock();
            return t && !t->IsKilled() && !t->IsComplete();
        });
    }

    std::shared_ptr<Tween> lock() const { return tween_.lock(); }
    explicit operator bool() const { return IsActive(); }

  protected:
    template <class Fn>
    Self& Do(Fn&& fn) {
        // fn runs at most once, which is why the setters may move their captured arguments into
        // the tween.
        if (auto t = tween_.lock())
            if (!t->IsKilled()) fn(*t);
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<Tween> tween_;
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
  public:
    using BasicTweenHandle::BasicTweenHandle;
};

}  // namespace engine
