#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectsRenderer.h"
#include "engine/render/RenderPipeline.h"

namespace engine {

WorldRenderer::WorldRenderer(Application& app) : app_(app) {
    pass_ = app_.Service<RenderPipeline>().AddPass(RenderPipeline::kWorldPass, "World",
                                                   [this](Renderer& r) { Draw(r); });
    app_.Service<EffectsRenderer>();
}

WorldRenderer::~WorldRenderer() {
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
    if (!camera) camera = camera_ ? camera_.get() : Camera::main();
    if (!camera) return;

    struct Item {
        IWorldDrawable* drawable;
        int order;
        float depth;
        uint64_t seq;
    };
    std::vector<Item> items;
    items.reserve(entries_.size());
    for (const Entry& e : entries_) {
        Component* owner = e.owner.get();
        if (!owner->isActiveAndEnabled()) continue;
        float depth = camera->WorldToScreenPoint(owner->transform().position()).z;
        items.push_back({e.drawable, e.drawable->sortingOrder(), depth, e.seq});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.seq < b.seq;
    });
    for (const Item& item : items) {
        try {
            item.drawable->DrawWorld(renderer, *camera);
        } catch (const std::exception& e) {
            Log::Error("World drawable failed: {}", e.what());
        }
    }
}

}  // namespace engine
