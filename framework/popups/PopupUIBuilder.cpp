/*
 * Collects popup settings through chained setters and applies them in Show, which creates a shell,
 * registers it, fills in unset values, copies everything to the PopupUICtrl and then initialises,
 * loads and animates it. Nothing is created before Show.
 */
#include "framework/popups/PopupUIBuilder.h"

#include <stdexcept>

#include "engine/assets/AssetRegistry.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupUIAnimation_FadeNScale.h"

namespace ramparion {

PopupUIBuilder& PopupUIBuilder::SetContentAddress(std::string address) {
    contentAddress = std::move(address);
    return *this;
}
PopupUIBuilder& PopupUIBuilder::SetAutoClose() {
    isAutoClose = true;
    return *this;
}
PopupUIBuilder& PopupUIBuilder::SetCloseOnClickOutside() {
    isCloseOnClickOutside = true;
    return *this;
}
PopupUIBuilder& PopupUIBuilder::SetCamera(engine::Camera* camera) {
    canvasCamera = engine::Ref<engine::Camera>(camera);
    // Passing null returns to the default, the main camera at the time of Show. The flag is
    // separate from the reference, so a chosen camera that has since been destroyed is not
    // replaced by the main one.
    hasCamera = camera != nullptr;
    return *this;
}
PopupUIBuilder& PopupUIBuilder::SetCanvasSortingLayerName(std::string layerName) {
    canvasSortingLayerName = std::move(layerName);
    return *this;
}
PopupUIBuilder& PopupUIBuilder::SetCanvasPlaneDistance(float planeDistance) {
    canvasPlaneDistance = planeDistance;
    return *this;
}
PopupUIBuilder& PopupUIBuilder::SetCanvasRenderMode(engine::RenderMode renderMode) {
    canvasRenderMode = renderMode;
    return *this;
}
PopupUIBuilder& PopupUIBuilder::SetCanvasSortingOrder(int32_t sortingOrder) {
    canvasSortingOrder = sortingOrder;
    return *this;
}
PopupUIBuilder& PopupUIBuilder::SetAnimationCtrl(std::shared_ptr<IPopupUIAnimationCtrl> ctrl) {
    popupUIAnimationCtrl = std::move(ctrl);
    return *this;
}
PopupUIBuilder& PopupUIBuilder::SetPreventClickOutside(bool value) {
    preventClickOutside = value;
    return *this;
}

PopupUICtrl* PopupUIBuilder::Show() {
    if (contentAddress.empty()) throw std::invalid_argument("contentAddress");
    if (!engine::AssetRegistry::Current().IsKnown(contentAddress))
        throw std::invalid_argument("Unknown popup content \"" + contentAddress + "\"");

    PopupManager& manager = PopupManager::Instance();
    PopupUICtrl* popup = manager.InstantiatePopup();
    // Lets the catch block tell whether the shell still exists, since a callback run during the
    // steps below may already have destroyed it.
    engine::Ref<PopupUICtrl> shell(popup);
    manager.AddPopup(popup);
    try {
        if (canvasSortingLayerName.empty()) canvasSortingLayerName = "Default";
        // The new shell is already registered, so its template canvas takes part here.
        if (canvasSortingOrder == PopupUICtrl::kUnsetSortingOrder)
            canvasSortingOrder = manager.GetMaxSortingOrder(canvasRenderMode) + 1;
        if (canvasPlaneDistance == PopupUICtrl::kUnsetPlaneDistance)
            canvasPlaneDistance = manager.GetMinPlanDistance(canvasRenderMode);
        if (!hasCamera) canvasCamera = engine::Ref<engine::Camera>(engine::Camera::main());
        if (!popupUIAnimationCtrl)
            popupUIAnimationCtrl = std::make_shared<PopupUIAnimation_FadeNScale>();
        // The animation must know its popup before PlayAnimationShow, because the fading ones
        // throw without it. A controller holds one popup, so sharing it between open popups
        // redirects it to the latest.
        popupUIAnimationCtrl->SetPopupUICtrl(popup);

        // InitUI reads these fields, so they have to be set before it is called.
        popup->isAutoClose = isAutoClose;
        popup->canvasRenderMode = canvasRenderMode;
        popup->canvasCamera = canvasCamera;
        popup->canvasSortingLayerName = canvasSortingLayerName;
        popup->canvasPlaneDistance = canvasPlaneDistance;
        popup->canvasSortingOrder = canvasSortingOrder;
        popup->preventClickOutside = preventClickOutside;
        popup->SetIsCloseOnClickOutside(isCloseOnClickOutside);

        popup->InitUI(popupUIAnimationCtrl);
        // Loading comes before the animation, as the default one throws when there is no content
        // to scale.
        popup->LoadContent(contentAddress);
        popup->PlayAnimationShow();
    } catch (...) {
        // Immediate destruction takes the shell and its background overlay away before the
        // exception reaches the caller.
        if (shell) engine::DestroyImmediate(shell->gameObject());
        throw;
    }
    return popup;
}

}  // namespace ramparion
