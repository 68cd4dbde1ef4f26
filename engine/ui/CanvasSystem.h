#pragma once
// The application's UI service: screen size, text measuring, sorting of canvases for drawing and
// ray casts, and the layout pass run after LateUpdate (and on demand before hit tests).
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMeasurer.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Renderer;

class CanvasSystem {
  public:
    explicit CanvasSystem(Application& app);
    ~CanvasSystem();
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    // The service of the current application, made on first use.
    static CanvasSystem& Current();

    // The render pipeline's screen: the window's drawable size, or the screenshot's.
    Vector2 screenSize() const;
    // The next layout pass re-anchors every screen-space canvas to it.
    void SetScreenSize(int width, int height);
    const TextMeasurer& textMeasurer() const { return measurer_ ? *measurer_ : fixed_; }
    // Null goes back to the fixed-metric measurer. The measurer must outlive its use.
    void SetTextMeasurer(const TextMeasurer* m);

    // Sorting layers from bottom to top; unknown names sort as "Default".
    void SetSortingLayers(std::vector<std::string> names) { layers_ = std::move(names); }
    int SortingLayerIndex(const std::string& name) const;

    // Enabled canvases on active objects, in the order they were enabled; Canvas keeps it.
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    std::vector<Canvas*> ActiveCanvases() const;

    // Canvases that sort on their own (roots and overriding nested ones), bottom first:
    // world canvases, then camera canvases (by their camera's depth), then overlay canvases,
    // each by sorting layer and order (camera canvases: a nearer plane above), then hierarchy
    // order.
    std::vector<Canvas*> CanvasesInDrawOrder();
    // The active graphics a sorting canvas draws, in hierarchy order.
    std::vector<Graphic*> GraphicsOf(Canvas* canvas);

    // Fits screen-space canvases to the screen, runs layout groups and fitters, syncs positions.
    // Orthographic cameras of camera canvases are fitted too (see FitUiCamera). A canvas is laid
    // out again only when something below it was marked (GameObject::MarkLayoutDirty), the
    // screen or its scale changed it, or it was not a laid-out root in the previous pass.
    void UpdateLayout();
    // Makes an orthographic camera see canvas space as screen pixels, so WorldToScreenPoint of
    // a UI node on its canvas gives the node's screen position (the camera's z is kept).
    static void FitUiCamera(Camera& camera, Vector2 screen);
    // Lays out at the screen size and draws every canvas in draw order (no BeginFrame or
    // EndFrame); the render pipeline's UI pass calls it.
    void Draw(Renderer& renderer);

  private:
    Application& app_;
    Application::HookId layoutHook_ = 0;
    uint64_t uiPass_ = 0;
    uint64_t layoutPass_ = 0;
    FixedTextMeasurer fixed_;
    const TextMeasurer* measurer_ = nullptr;
    std::vector<std::string> layers_{"Default"};
    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine
