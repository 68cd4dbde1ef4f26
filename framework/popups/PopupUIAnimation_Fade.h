#pragma once
// Popup animation that fades the shell's canvas group in and out over 0.3 s of real time.
#include "engine/core/Ref.h"
#include "framework/popups/IPopupUIAnimationCtrl.h"
#include "framework/popups/PopupUICtrl.h"

namespace ramparion {

class PopupUIAnimation_Fade : public IPopupUIAnimationCtrl {
  public:
    static constexpr float kDuration = 0.3f;

    void PlayAnimationHide(std::function<void()> onComplete) override;
    void PlayAnimationShow(std::function<void()> onComplete) override;
    void SetPopupUICtrl(PopupUICtrl* popupUICtrl) override;

  private:
    engine::Ref<PopupUICtrl> popupUICtrl;
};

}  // namespace ramparion
