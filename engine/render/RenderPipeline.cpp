/*
 * Draws a frame by running a sorted list of callbacks against one renderer, either from the
 * application's render phase when a target is set or by a direct call. Each frame works on a copy
 * of the list but checks the live one before every pass, so callbacks may add or remove passes
 * while drawing.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderPipeline::RenderPipeline(Application& app) : app_(app) {
    hook_ = app_.AddPhaseHook(Phase::Render, [this] {
        if (target_) Render(*target_);
    });
}

RenderPipeline::~RenderPipeline() {
    // The hook captures this, so it must go before the object does; the application has to outlive
    // the pipeline.
    app_.RemovePhaseHook(hook_);
}

RenderPipeline::PassId RenderPipeline::AddPass(int order, std::string name, DrawFn draw) {
    PassId id = nextId_++;
    Pass pass{id, order, std::move(name), std::move(draw)};
    // With orders 0, 50 and 100 present, a new 50 lands after the old 50 and before 100.
    auto at = std::upper_bound(passes_.begin(), passes_.end(), order,
                               [](int o, const Pass& p) { return o < p.order; });
    passes_.insert(at, std::move(pass));
    return id;
}

void RenderPipeline::RemovePass(PassId id) {
    // Passes may remove themselves while drawing: blank the slot, drop it after the frame.
    for (auto& p : passes_)
        if (p.id == id) p.draw = nullptr;
    if (!current_) std::erase_if(passes_, [](const Pass& p) { return !p.draw; });
}

std::vector<std::string> RenderPipeline::PassNames() const {
    std::vector<std::string> out;
    for (const auto& p : passes_)
        if (p.draw) out.push_back(p.name);
    return out;
}

void RenderPipeline::SetScreenSize(int width, int height) {
    // Each side is checked alone: (0, 720) changes only the height.
    if (width > 0) width_ = width;
    if (height > 0) height_ = height;
}

void RenderPipeline::Render(Renderer& renderer) {
    Camera* cam = Camera::main();
    current_ = &renderer;
    renderer.BeginFrame(cam ? cam->backgroundColor() : clearColor_);
    // Passes added while drawing start with the next frame; removed ones stop at once.
    std::vector<Pass> frame = passes_;
    for (const Pass& pass : frame) {
        auto live = std::find_if(passes_.begin(), passes_.end(),
                                 [&](const Pass& p) { return p.id == pass.id; });
        if (live == passes_.end() || !live->draw) continue;
        try {
            // Calling the copy keeps the callback alive even if it removes its own pass.
            pass.draw(renderer);
        } catch (const std::exception& e) {
            Log::Error("Render pass {} failed: {}", pass.name, e.what());
        }
    }
    renderer.EndFrame();
    current_ = nullptr;
    std::erase_if(passes_, [](const Pass& p) { return !p.draw; });
    ++framesRendered_;
}

}  // namespace engine
