#pragma once
// Opens a popup content on a screen-space overlay shell scaled from the 1920 x 1080 reference
// canvas, so a screen laid out for the reference fits any window.
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "framework/popups/IPopupUIAnimationCtrl.h"
#include "framework/popups/PopupUICtrl.h"

namespace ramparion {

class ReferencePopup {
  public:
    static constexpr float kWidth = 1920;
    static constexpr float kHeight = 1080;

    // Without an animation the shell's default one plays.
    static PopupUICtrl* Show(const std::string& address,
                             std::shared_ptr<IPopupUIAnimationCtrl> animation = nullptr);
    // The "X" in the top right corner of a popup's panel; with `closes` it closes the popup.
    static engine::Button* AddCloseButton(engine::GameObject* panel, bool closes = true);
    // The content's component of type T, or null.
    template <class T>
    static T* ContentOf(PopupUICtrl* popup) {
        engine::GameObject* content = popup ? popup->ContentGO() : nullptr;
        return content ? content->GetComponent<T>() : nullptr;
    }
};

}  // namespace ramparion
