#pragma once
// The tween service of an application: makes tweens, advances them after LateUpdate on the
// scaled or the unscaled clock, and kills them by handle, by target, or with their object.
//
//   auto& tweens = app.Service<TweenManager>();
//   tweens.LocalMove(go->transform(), {0, 150, 0}, 0.5f).SetEase(Ease::OutBack);
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/anim/TweenSequenceHandle.h"
#include "engine/anim/TweenValue.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Application;

enum class RotateMode {
    Fast,          // the shortest way to the end rotation
    FastBeyond360  // through the Euler angles as given: 720 about y turns twice
};

class TweenManager {
  public:
    explicit TweenManager(Application& app);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the current application.
    static TweenManager& Current();

    // Any value through a getter and a setter; give it SetLink(object) when the setter touches
    // a scene object, so it dies with that object.
    template <class T>
    TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                   float duration) {
        return Add(
            std::make_shared<TweenValue<T>>(std::move(getter), std::move(setter), end, duration));
    }

    // Transform tweens have the transform as id and die with its object.
    TweenHandle Move(Transform& transform, Vector3 end, float duration);
    TweenHandle LocalMove(Transform& transform, Vector3 end, float duration);
    TweenHandle Scale(Transform& transform, Vector3 end, float duration);
    TweenHandle Scale(Transform& transform, float end, float duration);
    TweenHandle Rotate(Transform& transform, Vector3 endEuler, float duration,
                       RotateMode mode = RotateMode::Fast);
    TweenHandle LocalRotate(Transform& transform, Vector3 endEuler, float duration,
                            RotateMode mode = RotateMode::Fast);

    // Runs `fn` once `delay` seconds have passed.
    TweenHandle DelayedCall(float delay, std::function<void()> fn, bool unscaled = false);
    TweenSequenceHandle Sequence();

    // Takes a tween made elsewhere (a subclass of Tween) into the manager.
    TweenHandle Add(std::shared_ptr<Tween> tween);

    // Kills the tweens whose id or linked object is `target`; returns how many.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    // Completes the tweens of `target`; returns how many.
    int Complete(const void* target);
    bool IsTweening(const void* target) const;
    // Tweens alive in the manager (sequence children count with their sequence).
    size_t ActiveCount() const;

    // Advances every tween by `scaled` or `unscaled` seconds, for callers stepping by hand; the
    // frame loop does this each frame with the clocks' advance.
    void Update(double scaled, double unscaled) { Advance(scaled, unscaled, -1); }

  private:
    void OnFrame();
    // Tweens made in `freshFrame` wait for the next frame.
    void Advance(double scaled, double unscaled, int64_t freshFrame);
    TweenHandle TransformTween(Transform& transform, std::shared_ptr<Tween> tween);

    Application& app_;
    uint64_t hook_ = 0;
    double lastScaled_ = 0;
    double lastUnscaled_ = 0;
    std::vector<std::shared_ptr<Tween>> tweens_;
    bool updating_ = false;
};

}  // namespace engine
