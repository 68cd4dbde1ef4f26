#pragma once
// The effects pass: line renderers, then particle systems, drawn over the world's shapes and
// sprites through each camera that sees their layer. An Application service, made with the
// WorldRenderer.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

class Application;
class Renderer;

class EffectsRenderer {
  public:
    explicit EffectsRenderer(Application& app);
    ~EffectsRenderer();
    EffectsRenderer(const EffectsRenderer&) = delete;
    EffectsRenderer& operator=(const EffectsRenderer&) = delete;

    // Through `camera`, or through every enabled camera by depth.
    void Draw(Renderer& renderer, const Camera* camera = nullptr);

  private:
    void DrawThrough(Renderer& renderer, const Camera& camera);
    Application& app_;
    uint64_t pass_ = 0;
};

}  // namespace engine
