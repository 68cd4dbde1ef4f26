#pragma once
// Something in the world that draws itself through a camera: shapes, sprites, particles, lines.
// Components implementing it register with the WorldRenderer (see WorldRenderer::Register).
namespace engine {

class Camera;
class Renderer;

class IWorldDrawable {
  public:
    virtual ~IWorldDrawable() = default;
    virtual void DrawWorld(Renderer& renderer, const Camera& camera) = 0;
    // Lower orders draw first (further back); equal orders draw the farthest first.
    virtual int sortingOrder() const { return 0; }
};

}  // namespace engine
