#pragma once
// Draws the canvases bottom to top and each canvas's graphics in hierarchy order, with the alpha
// of their canvas groups and the clip of their masks.
namespace engine {

class CanvasSystem;
class Renderer;

class UiRenderer {
  public:
    static void Draw(Renderer& renderer, CanvasSystem& canvases);
};

}  // namespace engine
