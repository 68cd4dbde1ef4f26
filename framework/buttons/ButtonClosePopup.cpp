/*
 * Looks up the enclosing popup and the button beside it once, in Start, and uses both references
 * when the button is clicked.
 */
#include "framework/buttons/ButtonClosePopup.h"

#include "engine/core/Log.h"
#include "framework/popups/PopupUICtrl.h"

namespace ramparion {

void ButtonClosePopup::Start() {
    popup = engine::Ref<PopupUICtrl>(PopupUICtrl::Enclosing(gameObject()));
    button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (!button) {
        engine::Log::Error("ButtonClosePopup needs a button");
        return;
    }
    engine::Ref<ButtonClosePopup> self(this);
    button->onClick().Add(
        [self] {
            if (self) self->OnClick();
        },
        this);
}

void ButtonClosePopup::OnClick() {
    // Switched off before the popup is told to go, so a further click cannot ask for it twice.
    if (button) button->SetEnabled(false);
    if (popup) popup->DestroyPopup();
    onClick.Invoke();
}

}  // namespace ramparion
