#pragma once
// Root of a UI tree: how it is placed on screen (overlay, camera, world) and where it sorts among
// the other canvases for drawing and ray casts.
#include <climits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutDirty.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Component {
  public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m) { SetLayoutValue(*this, renderMode_, m); }
    // The camera of a camera-space or world-space canvas; camera canvases sort by its depth.
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float s) { scaleFactor_ = s > 0 ? s : 1.0f; }
    // A nested canvas sorts on its own only when it overrides its parent's sorting.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The canvas that sorts this one's graphics: itself when root or overriding, else the parent's.
    Canvas* sortingCanvas();
    bool isScreenSpace() const { return rootRenderMode() != RenderMode::WorldSpace; }
    RenderMode rootRenderMode() const;
    RectTransform* rectTransform() const;

    // Sizes a screen-space root canvas to the screen divided by its scale factor.
    void FitToScreen(float screenWidth, float screenHeight);

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    float planeDistance_ = 100.0f;
    float scaleFactor_ = 1.0f;
    bool overrideSorting_ = false;
    // The CanvasSystem's layout pass that last found this canvas at the root of its tree.
    friend class CanvasSystem;
    uint64_t rootPass_ = 0;
};

}  // namespace engine
