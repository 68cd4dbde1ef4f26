#pragma once
// How a popup appears and goes away; one controller object serves one popup.
#include <functional>

namespace ramparion {

class PopupUICtrl;

class IPopupUIAnimationCtrl {
  public:
    virtual ~IPopupUIAnimationCtrl() = default;
    virtual void PlayAnimationHide(std::function<void()> onComplete) = 0;
    virtual void PlayAnimationShow(std::function<void()> onComplete) = 0;
    virtual void SetPopupUICtrl(PopupUICtrl* popupUICtrl) = 0;
};

}  // namespace ramparion
