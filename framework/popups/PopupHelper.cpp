/*
 * Builds a ready-made alert and wires its button to close it.
 */
#include "framework/popups/PopupHelper.h"

#include "engine/localization/Localization.h"
#include "framework/popups/AlertPopupBuilder.h"
#include "framework/popups/AlertUI.h"

namespace ramparion {

void PopupHelper::ShowPopupMustHaveConnection() {
    // The English sentences serve as the lookup keys.
    auto& texts = engine::Localization::Current();
    PopupUICtrl* popup =
        AlertPopupBuilder()
            .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
            .SetActive_Title(false)
            .SetActive_Btn1(true)
            .SetText_Info(texts.GetLocalizedString("You must have internet connection."))
            .SetText_Btn1(texts.GetLocalizedString("OK"))
            .Show();
    engine::Ref<PopupUICtrl> shown(popup);
    // AlertUI needs no null test, since Show throws without one. The Ref makes a click after the
    // popup is gone do nothing.
    popup->ContentGO()->GetComponent<AlertUI>()->OnBtn1ClickEvent.Add([shown] {
        if (shown) shown->DestroyPopup();
    });
}

}  // namespace ramparion
