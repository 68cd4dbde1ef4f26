#pragma once
// The default popup animation: the shell fades in while its content shrinks from 1.2 to 1;
// hiding is immediate.
#include "engine/core/Ref.h"
#include "framework/popups/IPopupUIAnimationCtrl.h"
#include "framework/popups/PopupUICtrl.h"

namespace ramparion {

class PopupUIAnimation_FadeNScale : public IPopupUIAnimationCtrl {
  public:
    static constexpr float kDuration = 0.2f;
    static constexpr float kStartScale = 1.2f;

    void PlayAnimationHide(std::function<void()> onComplete) override;
    void PlayAnimationShow(std::function<void()> onComplete) override;
    void SetPopupUICtrl(PopupUICtrl* popupUICtrl) override;

  private:
    engine::Ref<PopupUICtrl> popupUICtrl;
};

}  // namespace ramparion
