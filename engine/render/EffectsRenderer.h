#pragma once
// The effects pass: line renderers, then particle systems, drawn through the main camera over
// the world's shapes and sprites. An Application service, made with the WorldRenderer.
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

    // Through `camera`, or the main camera; nothing without one.
    void Draw(Renderer& renderer, const Camera* camera = nullptr);

  private:
    Application& app_;
    uint64_t pass_ = 0;
};

}  // namespace engine
