/*
 * Opens a tutorial step on whatever popup content the caller names and ties the mask's close click
 * to the end of the step. The setters only store values; Show validates them, builds the popup,
 * then hands the ids and the text to the mask found on its content. The builder must already be
 * owned by a shared_ptr when Show runs, because Show calls shared_from_this.
 */
#include "framework/tutorial/TutorialCustomMaskBuilder.h"

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "framework/popups/PopupUIAnimation_None.h"
#include "framework/popups/PopupUIBuilder.h"
#include "framework/tutorial/TutorialUIMask2.h"

namespace ramparion {

TutorialCustomMaskBuilder& TutorialCustomMaskBuilder::SetTutorial(int32_t tutorial, int32_t step) {
    tutorialId = tutorial;
    stepId = step;
    return *this;
}

TutorialCustomMaskBuilder& TutorialCustomMaskBuilder::SetTutorialMaskAddress(std::string address) {
    tutorialMaskAddress_ = std::move(address);
    return *this;
}

PopupUICtrl* TutorialCustomMaskBuilder::Show() {
    CheckIds();
    if (tutorialMaskAddress_.empty())
        throw std::invalid_argument("tutorialMaskAddress is null or empty");
    const std::string message = LocalizedMessage();

    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentAddress(tutorialMaskAddress_)
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .SetAnimationCtrl(std::make_shared<PopupUIAnimation_None>())
                             .Show();
    engine::GameObject* content = popup->ContentGO();
    auto* mask = content ? content->GetComponent<BaseTutorialUIMask>() : nullptr;
    // The popup is already up at this point, so it is destroyed before the throw rather than left
    // on screen.
    if (!mask) {
        engine::DestroyImmediate(popup->gameObject());
        throw std::runtime_error(tutorialMaskAddress_ + " has no tutorial mask");
    }
    mask->InitTutorialId(tutorialId, stepId);
    // Only a TutorialUIMask2 receives the text; other masks open without it.
    if (auto* info = dynamic_cast<TutorialUIMask2*>(mask)) info->SetMessage(message);

    auto self = std::static_pointer_cast<TutorialCustomMaskBuilder>(shared_from_this());
    engine::Ref<PopupUICtrl> popupRef(popup);
    mask->OnBtnCloseClickEvent.Add([self, popupRef] {
        PopupUICtrl* shown = popupRef.get();
        if (shown) shown->DestroyPopup();
        self->OnTutorialUIMaskDestroy.Invoke(self->tutorialId, self->stepId, shown);
    });
    return popup;
}

}  // namespace ramparion
