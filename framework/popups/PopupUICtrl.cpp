/*
 * Runs the life of one popup. InitUI applies the settings to the canvas, LoadContent creates the
 * content and PlayAnimationShow reveals it, in that order. DestroyPopup plays the hide animation
 * and destroys the object when it completes; OnDestroy then notifies listeners and releases the
 * content handle.
 */
#include "framework/popups/PopupUICtrl.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "framework/IApplicationState.h"

namespace ramparion {

void PopupUICtrl::DestroyPopup() {
    // During shutdown the popup goes at once, without a hide animation or deferred destruction.
    if (IApplicationState::ApplicationQuitting()) {
        if (!gameObject()->IsDestroyed()) engine::DestroyImmediate(gameObject());
        return;
    }
    // Closing can be requested by a click, the auto-close timer and ForceDestroyAll; only the
    // first request starts the hide animation.
    if (isDestroying_) return;
    isDestroying_ = true;
    // The animation may finish after the popup was destroyed some other way, so the callback holds
    // a Ref and checks it instead of using a raw pointer.
    engine::Ref<PopupUICtrl> self(this);
    auto finish = [self] {
        if (PopupUICtrl* popup = self.get()) engine::Destroy(popup->gameObject());
    };
    if (popupUISetting_)
        popupUISetting_->PlayAnimationHide(finish);
    else
        finish();
}

engine::HandlerId PopupUICtrl::AddListenOnDestroy(OnDestroyDelegate onDestroy, const void* owner,
                                                  std::string key) {
    return OnDestroyEvent.Add(std::move(onDestroy), owner, std::move(key));
}

void PopupUICtrl::RemoveListenOnDestroy(const void* owner, std::string_view key) {
    OnDestroyEvent.Remove(owner, key);
}

void PopupUICtrl::RemoveListenOnDestroy(engine::HandlerId id) {
    OnDestroyEvent.Remove(id);
}

engine::HandlerId PopupUICtrl::AddListenOnAnimShowedCompleted(OnAnimShowedCompletedDelegate cb,
                                                              const void* owner, std::string key) {
    return OnAnimShowedCompletedEvent.Add(std::move(cb), owner, std::move(key));
}

void PopupUICtrl::RemoveListenOnAnimShowedCompleted(const void* owner, std::string_view key) {
    OnAnimShowedCompletedEvent.Remove(owner, key);
}

void PopupUICtrl::RemoveListenOnAnimShowedCompleted(engine::HandlerId id) {
    OnAnimShowedCompletedEvent.Remove(id);
}

void PopupUICtrl::SetIsCloseOnClickOutside(bool value) {
    isCloseOnClickOutside_ = value;
    // The click handler is added at most once, however often true is passed.
    if (!value || bgCloseWired_) return;
    engine::GameObject* bg = gojBgOverlay.get();
    auto* button = bg ? bg->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    bgCloseWired_ = true;
    engine::Ref<PopupUICtrl> self(this);
    engine::Ref<engine::Button> bgButton(button);
    button->onClick().Add(
        [self, bgButton] {
            // Disabled on the first click, so the overlay takes no further clicks while the hide
            // animation runs.
            if (engine::Button* b = bgButton.get()) b->SetEnabled(false);
            if (PopupUICtrl* popup = self.get()) popup->DestroyPopup();
        },
        this, "closeOnClickOutside");
}

void PopupUICtrl::InitUI(std::shared_ptr<IPopupUIAnimationCtrl> popupUISetting) {
    popupUISetting_ = std::move(popupUISetting);
    if (isAutoClose) StartRoutine(AutoCloseRt());
    // With preventClickOutside false the whole overlay is inactive, so there is no shade and its
    // close button cannot be clicked.
    if (engine::GameObject* bg = gojBgOverlay.get()) bg->SetActive(preventClickOutside);
    if (engine::Canvas* canvas = popupCanvas.get()) {
        canvas->SetRenderMode(canvasRenderMode);
        canvas->SetWorldCamera(canvasCamera.get());
        canvas->SetSortingLayerName(canvasSortingLayerName);
        canvas->SetSortingOrder(canvasSortingOrder);
        canvas->SetPlaneDistance(canvasPlaneDistance);
    }
}

void PopupUICtrl::LoadContent(const std::string& address) {
    oloadContent = engine::AssetRegistry::Current().InstantiateAsync(address, gojContentWrap.get());
    // Waits for the load to finish, so the content exists when this method returns and the show
    // animation can use it.
    contentGO_ = engine::Ref<engine::GameObject>(oloadContent.WaitForCompletion());
}

// An animation that completes synchronously raises the event inside this call. Under
// PopupUIBuilder::Show that is before the caller receives the popup, so a listener added
// afterwards misses it.
void PopupUICtrl::PlayAnimationShow() {
    if (!popupUISetting_) return;
    engine::Ref<PopupUICtrl> self(this);
    popupUISetting_->PlayAnimationShow([self] {
        PopupUICtrl* popup = self.get();
        if (popup && !popup->OnAnimShowedCompletedEvent.Empty())
            popup->OnAnimShowedCompletedEvent.Invoke(popup);
    });
}

// Finds the popup that a piece of content belongs to by searching up its parents; a null object
// gives null.
PopupUICtrl* PopupUICtrl::Enclosing(engine::GameObject* go) {
    return go ? go->GetComponentInParent<PopupUICtrl>() : nullptr;
}

void PopupUICtrl::OnDestroy() {
    // The manager's handler, added first, unregisters the popup and releases its content.
    OnDestroyEvent.Invoke(this);
    // The check covers a popup destroyed before LoadContent obtained a handle. Listeners have
    // already run by now, so the release comes after their last use of the content.
    if (oloadContent.IsValid()) oloadContent.Release();
}

engine::Routine PopupUICtrl::AutoCloseRt() {
    co_await engine::WaitForSeconds(kAutoCloseSeconds);
    // Goes through DestroyPopup, so the hide animation plays and a popup that is already closing
    // is left alone.
    DestroyPopup();
}

}  // namespace ramparion
