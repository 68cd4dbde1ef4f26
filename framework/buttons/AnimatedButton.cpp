/*
 * Puts a press animation in front of the click: the handler queues a downward move, then a
 * callback that lifts the button and runs the click. OnDestroy kills a press that is still
 * running.
 */
#include "framework/buttons/AnimatedButton.h"

#include "engine/anim/TweenManager.h"
#include "engine/ui/UiTweens.h"

namespace ramparion {

void AnimatedButton::HandleBeforeClickButton(std::function<void()> call) {
    tweenSeq.Kill();
    engine::Transform& t = transform();
    const float downY = t.localPosition().y - kPressDepth;
    engine::Ref<AnimatedButton> self(this);
    tweenSeq = engine::TweenManager::Current().Sequence();
    tweenSeq.Append(engine::DoLocalMoveY(t, downY, kPressSeconds))
        .AppendCallback([self, call = std::move(call)] {
            AnimatedButton* button = self.get();
            if (!button) return;
            // Adds the depth back to the position reached: a button at y 100 goes to 92 and is at
            // 100 again when the click runs.
            engine::Vector3 p = button->transform().localPosition();
            p.y += kPressDepth;
            button->transform().SetLocalPosition(p);
            call();
        })
        .SetUnscaled()
        .SetLink(gameObject());
}

void AnimatedButton::OnDestroy() {
    tweenSeq.Kill();
    KlButton::OnDestroy();
}

}  // namespace ramparion
