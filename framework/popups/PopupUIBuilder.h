#pragma once
// Opens a popup: a new shell from PopupManager with the content at an address, its canvas
// placed above the open popups unless told otherwise.
//
//   auto* popup = PopupUIBuilder().SetContentAddress("PopupAlert.prefab")
//                     .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay).Show();
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/popups/IPopupUIAnimationCtrl.h"
#include "framework/popups/IPopupUIBuilder.h"
#include "framework/popups/PopupUICtrl.h"

namespace ramparion {

class PopupUIBuilder : public IPopupUIBuilder {
  public:
    PopupUIBuilder& SetContentAddress(std::string address) override;
    // The other name callers use for SetContentAddress.
    PopupUIBuilder& SetContentPrefab(std::string address) {
        return SetContentAddress(std::move(address));
    }
    PopupUIBuilder& SetAutoClose() override;
    PopupUIBuilder& SetCloseOnClickOutside() override;
    PopupUIBuilder& SetCamera(engine::Camera* camera) override;
    PopupUIBuilder& SetCanvasSortingLayerName(std::string layerName) override;
    // Float maximum leaves it unset.
    PopupUIBuilder& SetCanvasPlaneDistance(float planeDistance) override;
    PopupUIBuilder& SetCanvasRenderMode(engine::RenderMode renderMode) override;
    // Int minimum leaves it unset.
    PopupUIBuilder& SetCanvasSortingOrder(int32_t sortingOrder) override;
    PopupUIBuilder& SetAnimationCtrl(
        std::shared_ptr<IPopupUIAnimationCtrl> popupUIAnimationCtrl) override;
    PopupUIBuilder& SetPreventClickOutside(bool value) override;

    // Throws std::invalid_argument for an empty or unknown content key before any shell is
    // made; a failure after that removes the shell again, so nothing is left blocking input.
    PopupUICtrl* Show() override;

  private:
    std::string contentAddress;
    bool isAutoClose = false;
    bool isCloseOnClickOutside = false;
    bool preventClickOutside = true;
    engine::RenderMode canvasRenderMode = engine::RenderMode::ScreenSpaceCamera;
    std::string canvasSortingLayerName;
    float canvasPlaneDistance = PopupUICtrl::kUnsetPlaneDistance;
    int32_t canvasSortingOrder = PopupUICtrl::kUnsetSortingOrder;
    engine::Ref<engine::Camera> canvasCamera;
    bool hasCamera = false;
    std::shared_ptr<IPopupUIAnimationCtrl> popupUIAnimationCtrl;
};

}  // namespace ramparion
