/*
 * Opens the message content through PopupUIBuilder with a fixed set of options. The text waits in
 * the builder until the content exists and is then handed to its MessageUI.
 */
#include "framework/popups/MessagePopupBuilder.h"

#include <memory>
#include <stdexcept>

#include "framework/popups/MessageUI.h"
#include "framework/popups/PopupUIAnimation_Fade.h"
#include "framework/popups/PopupUIBuilder.h"

namespace ramparion {

MessagePopupBuilder& MessagePopupBuilder::SetMessage(std::string value) {
    message = std::move(value);
    return *this;
}

PopupUICtrl* MessagePopupBuilder::Show() {
    // Each Show makes its own fade controller, as a controller serves a single popup.
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentAddress(kContentAddress)
                             .SetAnimationCtrl(std::make_shared<PopupUIAnimation_Fade>())
                             .SetAutoClose()
                             .SetPreventClickOutside(false)
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .Show();
    auto* ui = popup->ContentGO()->GetComponent<MessageUI>();
    // The popup is already open, so it is removed before the throw rather than left without its
    // text.
    if (!ui) {
        engine::DestroyImmediate(popup->gameObject());
        throw std::runtime_error("Message.prefab has no MessageUI");
    }
    ui->SetMessage(message);
    return popup;
}

}  // namespace ramparion
