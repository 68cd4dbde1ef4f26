/*
 * Chains a growing and a shrinking tween and runs the click when the sequence completes. A new
 * press and OnDestroy both kill the sequence that the handle still holds.
 */
#include "framework/buttons/AnimatedScaleButton.h"

#include "engine/anim/TweenManager.h"

namespace ramparion {

void AnimatedScaleButton::HandleBeforeClickButton(std::function<void()> call) {
    tweenSeq.Kill();
    auto& tweens = engine::TweenManager::Current();
    engine::Transform& t = transform();
    engine::Ref<AnimatedScaleButton> self(this);
    tweenSeq = tweens.Sequence();
    tweenSeq.Append(tweens.Scale(t, kUpScale, kUpSeconds))
        .Append(tweens.Scale(t, 1.0f, kDownSeconds))
        .OnComplete([self, call = std::move(call)] {
            // The click is dropped if the button is gone by then.
            if (self) call();
        })
        .SetUnscaled()
        .SetLink(gameObject());
}

void AnimatedScaleButton::OnDestroy() {
    tweenSeq.Kill();
    KlButton::OnDestroy();
}

}  // namespace ramparion
