/*
 * Opens the loading content through PopupUIBuilder and hands it the text. Unlike the message popup
 * it does not ask for auto-close, so the caller uses the returned controller to close it.
 */
#include "framework/popups/PopupLoadingBuilder.h"

#include <memory>
#include <stdexcept>

#include "engine/localization/Localization.h"
#include "framework/popups/PopupLoadingUI.h"
#include "framework/popups/PopupUIAnimation_None.h"
#include "framework/popups/PopupUIBuilder.h"

namespace ramparion {

PopupLoadingBuilder& PopupLoadingBuilder::SetMessage(std::string value) {
    message = std::move(value);
    return *this;
}

PopupUICtrl* PopupLoadingBuilder::Show() {
    // Looked up here and not at construction, so the fallback follows the locale selected at the
    // first Show without a text.
    if (message.empty()) message = engine::Localization::Current().GetLocalizedString("Loading");
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentAddress(kContentAddress)
                             .SetAnimationCtrl(std::make_shared<PopupUIAnimation_None>())
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .Show();
    auto* ui = popup->ContentGO()->GetComponent<PopupLoadingUI>();
    // Destroys the opened popup before throwing, so that a failed Show leaves no loading screen
    // behind.
    if (!ui) {
        engine::DestroyImmediate(popup->gameObject());
        throw std::runtime_error("PopupLoading.prefab has no PopupLoadingUI");
    }
    ui->SetMessage(message);
    return popup;
}

}  // namespace ramparion
