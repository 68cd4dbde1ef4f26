/*
 * Opens the spotlight mask over one button and, when the mask is clicked, passes that click to the
 * button before closing the step. The button is kept as a Ref and looked up again at click time,
 * since it may be gone by then. Show needs the builder to be owned by a shared_ptr, and the close
 * handler holds a share of it so that the ids and the destroy event outlive the caller's own
 * pointer.
 */
#include "framework/tutorial/TutorialFocusButtonBuilder.h"

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupUIAnimation_None.h"
#include "framework/popups/PopupUIBuilder.h"
#include "framework/tutorial/IButtonGetterForTutorial.h"
#include "framework/tutorial/TutorialUIMask.h"

namespace ramparion {

TutorialFocusButtonBuilder& TutorialFocusButtonBuilder::SetTutorial(int32_t tutorial,
                                                                    int32_t step) {
    tutorialId = tutorial;
    stepId = step;
    return *this;
}

TutorialFocusButtonBuilder& TutorialFocusButtonBuilder::SetButton(engine::Button* button) {
    button_ = engine::Ref<engine::Button>(button);
    return *this;
}

TutorialFocusButtonBuilder& TutorialFocusButtonBuilder::SetButton(
    IButtonGetterForTutorial& getter) {
    return SetButton(getter.GetButtonForTutorial(tutorialId, stepId));
}

PopupUICtrl* TutorialFocusButtonBuilder::Show() {
    CheckIds();
    // The button and the message are settled before the popup is built, so a failure in either
    // leaves nothing on screen.
    engine::Button* target = button_.get();
    if (!target) throw std::invalid_argument("button is null");
    const std::string message = LocalizedMessage();

    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentAddress(kContentAddress)
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .SetAnimationCtrl(std::make_shared<PopupUIAnimation_None>())
                             .Show();
    engine::GameObject* content = popup->ContentGO();
    auto* mask = content ? content->GetComponent<TutorialUIMask>() : nullptr;
    if (!mask) {
        engine::DestroyImmediate(popup->gameObject());
        throw std::runtime_error(std::string(kContentAddress) + " has no TutorialUIMask");
    }
    mask->Init(tutorialId, stepId, message, target->transform());

    auto self = std::static_pointer_cast<TutorialFocusButtonBuilder>(shared_from_this());
    engine::Ref<PopupUICtrl> popupRef(popup);
    mask->OnBtnCloseClickEvent.Add([self, popupRef] {
        // The button's own click handling runs first, as if the mask were not there; the mask's
        // own click holds the one-click lock, so the forward goes past it.
        if (engine::Button* button = self->button_.get()) KlButton::ForwardClick(*button);
        PopupUICtrl* shown = popupRef.get();
        if (shown) shown->DestroyPopup();
        // Raised last, after the popup has been told to go: a listener such as TutorialManager may
        // open the next step's popup from inside this call.
        self->OnTutorialUIMaskDestroy.Invoke(self->tutorialId, self->stepId, shown);
    });
    return popup;
}

}  // namespace ramparion
