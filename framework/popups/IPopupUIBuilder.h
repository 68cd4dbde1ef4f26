/*
 * Declares the abstract builder through which callers configure and open a popup without depending
 * on the concrete class. The setters return this interface, so a chain can continue through it,
 * and Show ends the chain with the popup's controller.
 */
#pragma once
// The fluent options of opening a popup; every setter returns the builder.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Canvas.h"

namespace engine {
class Camera;
}

namespace ramparion {

// Forward declarations are enough here, since these types appear only behind pointers.
class IPopupUIAnimationCtrl;
class PopupUICtrl;

class IPopupUIBuilder {
  public:
    virtual ~IPopupUIBuilder() = default;
    virtual IPopupUIBuilder& SetContentAddress(std::string address) = 0;
    virtual IPopupUIBuilder& SetAutoClose() = 0;
    virtual IPopupUIBuilder& SetCloseOnClickOutside() = 0;
    virtual IPopupUIBuilder& SetCamera(engine::Camera* camera) = 0;
    virtual IPopupUIBuilder& SetCanvasSortingLayerName(std::string layerName) = 0;
    virtual IPopupUIBuilder& SetCanvasPlaneDistance(float planeDistance) = 0;
    virtual IPopupUIBuilder& SetCanvasRenderMode(engine::RenderMode renderMode) = 0;
    virtual IPopupUIBuilder& SetCanvasSortingOrder(int32_t sortingOrder) = 0;
    // Give each popup its own controller, because a controller is tied to one popup through
    // SetPopupUICtrl.
    virtual IPopupUIBuilder& SetAnimationCtrl(
        std::shared_ptr<IPopupUIAnimationCtrl> popupUIAnimationCtrl) = 0;
    virtual IPopupUIBuilder& SetPreventClickOutside(bool value) = 0;
    virtual PopupUICtrl* Show() = 0;
};

}  // namespace ramparion
