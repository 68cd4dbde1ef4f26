/*
 * Fades the shell's canvas group to 0 on hide and from 0 to 1 on show. Both tweens run unscaled,
 * so a paused game still opens and closes popups.
 */
#include "framework/popups/PopupUIAnimation_Fade.h"

#include <stdexcept>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace ramparion {

void PopupUIAnimation_Fade::PlayAnimationHide(std::function<void()> onComplete) {
    PopupUICtrl* popup = popupUICtrl.get();
    engine::CanvasGroup* group = popup ? popup->canvasGroup.get() : nullptr;
    // With nothing to fade, completion is still reported, because PopupUICtrl::DestroyPopup
    // destroys the popup in this callback. Showing throws instead, which lets PopupUIBuilder::Show
    // remove the shell.
    if (!group) {
        if (onComplete) onComplete();
        return;
    }
    auto tween = engine::DoFade(*group, 0.0f, kDuration);
    tween.SetUnscaled();
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void PopupUIAnimation_Fade::PlayAnimationShow(std::function<void()> onComplete) {
    PopupUICtrl* popup = popupUICtrl.get();
    if (!popup) throw std::logic_error("The popup of this animation is gone");
    engine::CanvasGroup* group = popup->canvasGroup.get();
    if (!group) throw std::runtime_error("The popup has no canvas group to fade");
    group->SetAlpha(0);
    auto tween = engine::DoFade(*group, 1.0f, kDuration);
    tween.SetUnscaled();
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void PopupUIAnimation_Fade::SetPopupUICtrl(PopupUICtrl* ctrl) {
    popupUICtrl = engine::Ref<PopupUICtrl>(ctrl);
}

}  // namespace ramparion
