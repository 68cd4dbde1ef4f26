/*
 * Completes show and hide synchronously, so the callback has already run when either call returns,
 * and a null callback is accepted.
 */
#include "framework/popups/PopupUIAnimation_None.h"

namespace ramparion {

void PopupUIAnimation_None::PlayAnimationHide(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void PopupUIAnimation_None::PlayAnimationShow(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void PopupUIAnimation_None::SetPopupUICtrl(PopupUICtrl* ctrl) {
    popupUICtrl = engine::Ref<PopupUICtrl>(ctrl);
}

}  // namespace ramparion
