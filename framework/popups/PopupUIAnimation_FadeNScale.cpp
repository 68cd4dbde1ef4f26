/*
 * Shows a popup by fading the shell in while its content scales from 1.2 down to 1, and completes
 * a hide at once. Content must be loaded before the show starts.
 */
#include "framework/popups/PopupUIAnimation_FadeNScale.h"

#include <stdexcept>

#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace ramparion {

void PopupUIAnimation_FadeNScale::PlayAnimationHide(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void PopupUIAnimation_FadeNScale::PlayAnimationShow(std::function<void()> onComplete) {
    PopupUICtrl* popup = popupUICtrl.get();
    if (!popup) throw std::logic_error("The popup of this animation is gone");
    engine::GameObject* content = popup->ContentGO();
    if (!content) throw std::runtime_error("The popup has no content to show");
    // The fade is optional here: without a canvas group the popup still scales in.
    if (engine::CanvasGroup* group = popup->canvasGroup.get()) {
        group->SetAlpha(0);
        engine::DoFade(*group, 1.0f, kDuration).SetUnscaled();
    }
    engine::Transform& t = content->transform();
    t.SetLocalScale({kStartScale, kStartScale, kStartScale});
    auto tween = engine::TweenManager::Current().Scale(t, 1.0f, kDuration);
    tween.SetUnscaled();
    // Completion hangs on the scale tween, which runs as long as the fade and exists even when
    // there is no group.
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void PopupUIAnimation_FadeNScale::SetPopupUICtrl(PopupUICtrl* ctrl) {
    popupUICtrl = engine::Ref<PopupUICtrl>(ctrl);
}

}  // namespace ramparion
