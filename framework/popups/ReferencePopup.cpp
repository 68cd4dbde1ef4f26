/*
 * Opens a popup through PopupUIBuilder and makes the returned shell scale from the reference size
 * before the caller receives it.
 */
#include "framework/popups/ReferencePopup.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "framework/buttons/ButtonClosePopup.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupUIBuilder.h"

namespace ramparion {

PopupUICtrl* ReferencePopup::Show(const std::string& address,
                                  std::shared_ptr<IPopupUIAnimationCtrl> animation) {
    PopupUIBuilder builder;
    builder.SetContentPrefab(address).SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    if (animation) builder.SetAnimationCtrl(std::move(animation));
    PopupUICtrl* popup = builder.Show();
    // A shell that already has a scaler keeps its own reference resolution.
    if (!popup->GetComponent<engine::CanvasScaler>())
        popup->gameObject()->AddComponent<engine::CanvasScaler>()->SetReferenceResolution(
            {kWidth, kHeight});
    // The layout runs here, after the scaler is in place, so the caller need not wait for a later
    // layout pass.
    engine::CanvasSystem::Current().UpdateLayout();
    return popup;
}

engine::Button* ReferencePopup::AddCloseButton(engine::GameObject* panel, bool closes) {
    // Anchored to the top right corner and moved 40 inwards, the 64-wide button spans 8 to 72
    // units from both edges.
    auto* close = ButtonPrefabs::MakeButton<KlButton>("BtnClose", panel, {1, 1}, {-40, -40},
                                                      {64, 64}, {0.7f, 0.3f, 0.25f, 1}, "X");
    if (closes) close->gameObject()->AddComponent<ButtonClosePopup>();
    return close;
}

}  // namespace ramparion
