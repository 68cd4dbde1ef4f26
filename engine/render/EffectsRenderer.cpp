/*
 * Keeps a pass registered with the render pipeline for as long as this object lives. When the pass
 * runs, each live camera in turn draws the scene's enabled line renderers and then its particle
 * systems, handing them a projection callback bound to that camera.
 */
#include "engine/render/EffectsRenderer.h"

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/render/RenderPipeline.h"

namespace engine {

EffectsRenderer::EffectsRenderer(Application& app) : app_(app) {
    pass_ = app_.Service<RenderPipeline>().AddPass(RenderPipeline::kEffectsPass, "Effects",
                                                   [this](Renderer& r) { Draw(r); });
}

EffectsRenderer::~EffectsRenderer() {
    // The pipeline may already be gone at teardown, and then there is no pass left to remove.
    if (auto* pipeline = app_.FindService<RenderPipeline>()) pipeline->RemovePass(pass_);
}

void EffectsRenderer::Draw(Renderer& renderer, const Camera* camera) {
    if (camera) {
        DrawThrough(renderer, *camera);
        return;
    }
    for (Camera* c : Camera::allCameras()) DrawThrough(renderer, *c);
}

void EffectsRenderer::DrawThrough(Renderer& renderer, const Camera& cam) {
    const Camera* camera = &cam;
    // Adds the far-plane cut, as TryWorldToScreen() tests only the near plane. Points refused by
    // either leave `screen` unwritten.
    WorldToScreen project = [camera](Vector3 world, Vector2& screen) {
        if (camera->WorldToScreenPoint(world).z > camera->farClipPlane()) return false;
        return camera->TryWorldToScreen(world, screen);
    };
    World& world = app_.world();
    for (LineRenderer* line : world.FindAll<LineRenderer>())
        if (line->isActiveAndEnabled() && camera->Sees(line->gameObject()->layer()))
            line->Draw(renderer, project);
    for (ParticleSystem* particles : world.FindAll<ParticleSystem>())
        if (particles->isActiveAndEnabled() && camera->Sees(particles->gameObject()->layer()))
            particles->Draw(renderer, project);
}

}  // namespace engine
