#include "framework/popups/ReferencePopup.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "framework/popups/PopupUIBuilder.h"

namespace ramparion {

PopupUICtrl* ReferencePopup::Show(const std::string& address) {
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentPrefab(address)
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .Show();
    if (!popup->GetComponent<engine::CanvasScaler>())
        popup->gameObject()->AddComponent<engine::CanvasScaler>()->SetReferenceResolution(
            {kWidth, kHeight});
    engine::CanvasSystem::Current().UpdateLayout();
    return popup;
}

}  // namespace ramparion
