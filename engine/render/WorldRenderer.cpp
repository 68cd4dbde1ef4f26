/*
 * Collects what a camera can see, sorts it and draws it as the pipeline's world pass. Components
 * join through Register, while SpriteRenderers are found in the world afresh for each camera. Draw
 * first drops entries whose owner is gone and then calls DrawThrough per camera, which relies on
 * that because it uses the owners unchecked.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectsRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {

WorldRenderer::WorldRenderer(Application& app) : app_(app) {
    pass_ = app_.Service<RenderPipeline>().AddPass(RenderPipeline::kWorldPass, "World",
                                                   [this](Renderer& r) { Draw(r); });
    app_.Service<EffectsRenderer>();
}

WorldRenderer::~WorldRenderer() {
    // The pass's callback holds `this`, so it has to leave the pipeline before this object goes.
    // The pipeline itself may already be gone.
    if (auto* pipeline = app_.FindService<RenderPipeline>()) pipeline->RemovePass(pass_);
}

void WorldRenderer::Register(Component& owner, IWorldDrawable& drawable) {
    for (const Entry& e : entries_)
        if (e.drawable == &drawable && e.owner) return;
    entries_.push_back({Ref<Component>(&owner), &drawable, nextSeq_++});
}

void WorldRenderer::Unregister(const IWorldDrawable& drawable) {
    std::erase_if(entries_, [&](const Entry& e) { return e.drawable == &drawable; });
}

void WorldRenderer::Draw(Renderer& renderer, const Camera* camera) {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    // A camera passed in wins over the one from SetCamera; with neither, all cameras draw.
    if (!camera && camera_) camera = camera_.get();
    if (camera) {
        DrawThrough(renderer, *camera);
        return;
    }
    for (Camera* c : Camera::allCameras()) DrawThrough(renderer, *c);
}

void WorldRenderer::DrawThrough(Renderer& renderer, const Camera& cam) {
    const Camera* camera = &cam;
    // Sorting layers are the UI's list; without the UI everything is on one layer.
    CanvasSystem* canvases = app_.FindService<CanvasSystem>();
    auto layerOf = [&](const std::string& name) {
        return canvases ? canvases->SortingLayerIndex(name) : 0;
    };
    const int defaultLayer = layerOf("Default");

    struct Item {
        IWorldDrawable* drawable;  // or
        SpriteRenderer* sprite;
        int layer;
        int order;
        float depth;
        uint64_t seq;
    };
    std::vector<Item> items;
    items.reserve(entries_.size());
    for (const Entry& e : entries_) {
        Component* owner = e.owner.get();
        if (!owner->isActiveAndEnabled() || !camera->Sees(owner->gameObject()->layer())) continue;
        float depth = camera->WorldToScreenPoint(owner->transform().position()).z;
        items.push_back(
            {e.drawable, nullptr, defaultLayer, e.drawable->sortingOrder(), depth, e.seq});
    }
    // Sprites come after every registered drawable of the same keys, in hierarchy order.
    uint64_t spriteSeq = nextSeq_;
    for (SpriteRenderer* s : app_.world().FindAll<SpriteRenderer>()) {
        if (!s->enabled() || !s->sprite() || !camera->Sees(s->gameObject()->layer())) continue;
        float depth = camera->WorldToScreenPoint(s->transform().position()).z;
        items.push_back(
            {nullptr, s, layerOf(s->sortingLayerName()), s->sortingOrder(), depth, spriteSeq++});
    }
    // Larger depth comes first, so something 10 units away is drawn before something 4 away.
    // std::sort is not stable, so `seq` is what keeps full ties in the same order from frame to
    // frame.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.seq < b.seq;
    });
    for (const Item& item : items) {
        // Caught per item, so one failing drawable does not stop the rest.
        try {
            if (item.drawable)
                item.drawable->DrawWorld(renderer, *camera);
            else
                DrawSprite(renderer, *camera, *item.sprite);
        } catch (const std::exception& e) {
            Log::Error("World drawable failed: {}", e.what());
        }
    }
}

void WorldRenderer::DrawSprite(Renderer& renderer, const Camera& camera,
                               const SpriteRenderer& sprite) {
    // The sprite lies in its object's x-y plane, centred on it (lay it down by rotating the
    // object), as big as its size times the object's scale.
    const Transform& t = sprite.transform();
    Vector2 half = sprite.size() * 0.5f;
    const Vector3 local[4] = {
        {-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}};
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i)
        if (!camera.TryWorldToScreen(t.TransformPoint(local[i]), corners[i])) return;
    // A flip swaps the two ends of a texture axis: flipX gives u running from 1 to 0 while the
    // corners stay put.
    Vector2 uvMin{sprite.flipX() ? 1.0f : 0.0f, sprite.flipY() ? 1.0f : 0.0f};
    Vector2 uvMax{1.0f - uvMin.x, 1.0f - uvMin.y};
    renderer.DrawSpriteQuad(*sprite.sprite(), corners, sprite.color(), uvMin, uvMax);
}

}  // namespace engine
