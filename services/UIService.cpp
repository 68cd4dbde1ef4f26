/*
 * Shows the update panel by its address, then picks its mode through SetIsForce; only the optional
 * mode gets a handler that closes it.
 */
#include "services/UIService.h"

#include "data/config/Define/AssetKey.h"
#include "framework/popups/ReferencePopup.h"
#include "services/UpdatePanel.h"

namespace ramparion {

void UIService::ShowPopupForceUpdate() {
    PopupUICtrl* popup = ReferencePopup::Show(std::string(Define::AssetKey::UpdatePanel));
    if (auto* panel = ReferencePopup::ContentOf<UpdatePanel>(popup)) panel->SetIsForce(true);
}

void UIService::ShowPopupUpdate() {
    PopupUICtrl* popup = ReferencePopup::Show(std::string(Define::AssetKey::UpdatePanel));
    auto* panel = ReferencePopup::ContentOf<UpdatePanel>(popup);
    if (!panel) return;
    panel->SetIsForce(false);
    // The click comes later, when the popup may already be gone, so the handler tests a Ref.
    engine::Ref<PopupUICtrl> shell(popup);
    panel->OnMaybeLaterClickEvent.Add([shell] {
        if (shell) shell->DestroyPopup();
    });
}

}  // namespace ramparion
