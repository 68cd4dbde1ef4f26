/*
 * Owns the tweens and advances them once a frame from a LateUpdate hook. The transform calls wrap
 * a getter and a setter in a TweenValue, key and link it through TransformTween, and pass it to
 * Add, which stores the shared pointer and hands back a weak handle. OnFrame turns clock readings
 * into deltas for Advance. Kill and KillAll only mark tweens; Advance erases them after its loop,
 * so indices hold while callbacks run.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Starting from the current clock readings keeps the first delta small: a manager made at 12 s
// does not advance its tweens by 12 s on its first frame.
TweenManager::TweenManager(Application& app)
    : app_(app), lastScaled_(app.time().time()), lastUnscaled_(app.time().unscaledTime()) {
    hook_ = app_.AddPhaseHook(Phase::LateUpdate, [this] { OnFrame(); });
}

TweenManager::~TweenManager() {
    // The hook captures this, so it must not outlive the manager.
    app_.RemovePhaseHook(hook_);
}

TweenManager& TweenManager::Current() {
    return Application::Current().Service<TweenManager>();
}

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    // Advance compares this stamp with the current frame, so a tween added on frame 100 gets its
    // first update on frame 101.
    tween->createdFrame_ = app_.time().frameCount();
    std::weak_ptr<Tween> weak = tween;
    tweens_.push_back(std::move(tween));
    return TweenHandle(weak);
}

TweenHandle TweenManager::TransformTween(Transform& transform, std::shared_ptr<Tween> tween) {
    // The transform's address is the key, so Kill(&transform) finds the tween; Matches also
    // accepts the linked game object. The link matters because the value lambdas hold a raw
    // Transform pointer: once the object is destroyed, Update kills the tween before calling them.
    tween->SetId(&transform);
    tween->SetLink(transform.gameObject());
    return Add(std::move(tween));
}

TweenHandle TweenManager::Move(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return TransformTween(
        transform, std::make_shared<TweenValue<Vector3>>(
                       [t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); },
                       end, duration));
}

TweenHandle TweenManager::LocalMove(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return TransformTween(transform,
                          std::make_shared<TweenValue<Vector3>>(
                              [t] { return t->localPosition(); },
                              [t](const Vector3& v) { t->SetLocalPosition(v); }, end, duration));
}

TweenHandle TweenManager::Scale(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return TransformTween(transform,
                          std::make_shared<TweenValue<Vector3>>(
                              [t] { return t->localScale(); },
                              [t](const Vector3& v) { t->SetLocalScale(v); }, end, duration));
}

TweenHandle TweenManager::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

TweenHandle TweenManager::Rotate(Transform& transform, Vector3 endEuler, float duration,
                                 RotateMode mode) {
    Transform* t = &transform;
    // Euler angles keep whole turns as plain numbers, so 720 degrees stays 720. As a quaternion,
    // 720 degrees is the same orientation as 0, and the turns would be lost.
    if (mode == RotateMode::FastBeyond360)
        return TransformTween(
            transform, std::make_shared<TweenValue<Vector3>>(
                           [t] { return t->eulerAngles(); },
                           [t](const Vector3& e) { t->SetEulerAngles(e); }, endEuler, duration));
    return TransformTween(transform, std::make_shared<TweenValue<Quaternion>>(
                                         [t] { return t->rotation(); },
                                         [t](const Quaternion& q) { t->SetRotation(q); },
                                         Quaternion::Euler(endEuler), duration));
}

TweenHandle TweenManager::LocalRotate(Transform& transform, Vector3 endEuler, float duration,
                                      RotateMode mode) {
    Transform* t = &transform;
    if (mode == RotateMode::FastBeyond360)
        return TransformTween(transform, std::make_shared<TweenValue<Vector3>>(
                                             [t] { return t->localEulerAngles(); },
                                             [t](const Vector3& e) { t->SetLocalEulerAngles(e); },
                                             endEuler, duration));
    return TransformTween(transform, std::make_shared<TweenValue<Quaternion>>(
                                         [t] { return t->localRotation(); },
                                         [t](const Quaternion& q) { t->SetLocalRotation(q); },
                                         Quaternion::Euler(endEuler), duration));
}

namespace {
// Nothing to change: the delay and the callbacks are the whole tween.
class TweenDelay final : public Tween {
  public:
    // With zero duration, the tween finishes in the same update in which its delay runs out.
    TweenDelay() : Tween(0) {}

  protected:
    void Apply(float, int) override {}
};
}  // namespace

// fn becomes the completion callback. Even with a delay of 0 it does not run inside this call but
// in a later update pass. No link is set here; one can be added through the returned handle, and
// fn is then dropped if that object is destroyed first.
TweenHandle TweenManager::DelayedCall(float delay, std::function<void()> fn, bool unscaled) {
    auto tween = std::make_shared<TweenDelay>();
    tween->SetDelay(delay);
    tween->SetUnscaled(unscaled);
    tween->OnComplete(std::move(fn));
    return Add(std::move(tween));
}

TweenSequenceHandle TweenManager::Sequence() {
    auto seq = std::make_shared<TweenSequence>();
    // Taken before the move below empties seq. The handle from Add is ignored because callers need
    // the sequence type.
    std::weak_ptr<Tween> weak = seq;
    Add(std::move(seq));
    return TweenSequenceHandle(weak);
}

int TweenManager::Kill(const void* target, bool complete) {
    int count = 0;
    // Callbacks may add tweens: walk by index over the list as it was.
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy of the shared pointer, since a callback that adds a tween may reallocate the
        // list.
        auto t = tweens_[i];
        // Tweens held by a sequence are left to it and not counted.
        if (t->IsKilled() || t->inSequence_ || !t->Matches(target)) continue;
        t->Kill(complete);
        ++count;
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        auto t = tweens_[i];
        if (t->IsKilled() || t->inSequence_) continue;
        t->Kill(complete);
        ++count;
    }
    return count;
}

int TweenManager::Complete(const void* target) {
    int count = 0;
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        auto t = tweens_[i];
        if (t->IsKilled() || t->inSequence_ || t->IsComplete() || !t->Matches(target)) continue;
        t->Complete();
        ++count;
    }
    return count;
}

// Paused tweens count too, as do finished ones kept by auto-kill off; being in the list and not
// killed is enough.
bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) {
        return !t->IsKilled() && !t->inSequence_ && !t->LinkLost() && t->Matches(target);
    });
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return !t->IsKilled() && !t->inSequence_ && !t->LinkLost();
    }));
}

void TweenManager::OnFrame() {
    double scaled = app_.time().time();
    double unscaled = app_.time().unscaledTime();
    double ds = scaled - lastScaled_;
    double du = unscaled - lastUnscaled_;
    lastScaled_ = scaled;
    lastUnscaled_ = unscaled;
    Advance(ds, du, app_.time().frameCount());
}

void TweenManager::Advance(double scaled, double unscaled, int64_t freshFrame) {
    // A callback may lead back here. The nested call does nothing, since its erase would shift the
    // list under the outer loop.
    if (updating_) return;
    updating_ = true;
    // Tweens made during this pass wait for the next one, as do those made earlier this frame.
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<Tween> t = tweens_[i];
        if (t->IsKilled() || t->inSequence_ || t->createdFrame_ == freshFrame) continue;
        try {
            // Each tween picks its own clock: with 0.02 s of real time at half speed, a scaled
            // tween moves 0.01 s and an unscaled one 0.02 s.
            t->Update(t->unscaled() ? unscaled : scaled);
        } catch (const std::exception& e) {
            Log::Error("Tween callback failed: {}", e.what());
            // The failing tween ends without its onKill, its waiters are still released, and the
            // loop goes on with the others.
            t->MarkKilled(false);
        }
    }
    // Tweens taken into a sequence leave the list here, so they are not advanced twice.
    std::erase_if(tweens_, [](const auto& t) { return t->IsKilled() || t->inSequence_; });
    updating_ = false;
}

}  // namespace engine
