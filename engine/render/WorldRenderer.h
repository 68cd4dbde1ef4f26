#pragma once
// The world pass: draws every registered IWorldDrawable and every world SpriteRenderer through
// each camera (by depth) that sees their object's layer, by sorting layer, then sorting order,
// then back to front.
// An Application service; it adds itself to the RenderPipeline when first used, together with
// the EffectsRenderer that draws lines and particles over it.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/IWorldDrawable.h"

namespace engine {

class Application;
class Renderer;
class SpriteRenderer;

class WorldRenderer {
  public:
    explicit WorldRenderer(Application& app);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // `drawable` is part of `owner` (usually the same object). It draws while the owner is
    // active and enabled and is dropped once the owner is destroyed, so unregistering is optional.
    void Register(Component& owner, IWorldDrawable& drawable);
    void Unregister(const IWorldDrawable& drawable);
    size_t registeredCount() const { return entries_.size(); }

    // Draws through `camera`, or through every enabled camera by depth when none is given.
    void Draw(Renderer& renderer, const Camera* camera = nullptr);
    // Draws through this camera only.
    void SetCamera(Camera* camera) { camera_ = camera; }

  private:
    void DrawThrough(Renderer& renderer, const Camera& camera);
    static void DrawSprite(Renderer& renderer, const Camera& camera, const SpriteRenderer& sprite);
    struct Entry {
        Ref<Component> owner;
        IWorldDrawable* drawable;
        uint64_t seq;
    };

    Application& app_;
    uint64_t pass_ = 0;
    std::vector<Entry> entries_;
    uint64_t nextSeq_ = 1;
    Ref<Camera> camera_;
};

}  // namespace engine
