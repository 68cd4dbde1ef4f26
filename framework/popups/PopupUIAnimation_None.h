#pragma once
// Popup animation that shows and hides at once.
#include "engine/core/Ref.h"
#include "framework/popups/IPopupUIAnimationCtrl.h"
#include "framework/popups/PopupUICtrl.h"

namespace ramparion {

class PopupUIAnimation_None : public IPopupUIAnimationCtrl {
  public:
    void PlayAnimationHide(std::function<void()> onComplete) override;
    void PlayAnimationShow(std::function<void()> onComplete) override;
    void SetPopupUICtrl(PopupUICtrl* popupUICtrl) override;

  private:
    engine::Ref<PopupUICtrl> popupUICtrl;
};

}  // namespace ramparion
