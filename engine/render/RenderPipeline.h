#pragma once
// The ordered passes that make one picture (the world through the main camera, then the
// canvases) and the screen size cameras and canvases lay out against. An Application service.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Application;
class Renderer;

class RenderPipeline {
  public:
    // Pass orders used by the engine; others may slot in between.
    static constexpr int kWorldPass = 0;
    static constexpr int kEffectsPass = 50;
    static constexpr int kUiPass = 100;
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

    using PassId = uint64_t;
    using DrawFn = std::function<void(Renderer&)>;

    explicit RenderPipeline(Application& app);
    ~RenderPipeline();
    RenderPipeline(const RenderPipeline&) = delete;
    RenderPipeline& operator=(const RenderPipeline&) = delete;

    // Passes run by ascending order; equal orders keep the order they were added in.
    PassId AddPass(int order, std::string name, DrawFn draw);
    void RemovePass(PassId id);
    std::vector<std::string> PassNames() const;

    // One whole frame: clear, every pass, finish. A throwing pass is logged and the rest still
    // draw, so one broken widget does not blank the screen.
    void Render(Renderer& renderer);
    // The renderer of the frame being drawn; null outside Render.
    Renderer* current() const { return current_; }

    // When set, every Step draws a frame to it in the render phase.
    void SetTarget(Renderer* target) { target_ = target; }
    Renderer* target() const { return target_; }

    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // Sizes of zero or less are ignored.
    void SetScreenSize(int width, int height);

    // Used when there is no main camera to take the background colour from.
    Color clearColor() const { return clearColor_; }
    void SetClearColor(Color c) { clearColor_ = c; }
    uint64_t framesRendered() const { return framesRendered_; }

  private:
    struct Pass {
        PassId id;
        int order;
        std::string name;
        DrawFn draw;
    };

    Application& app_;
    uint64_t hook_ = 0;
    std::vector<Pass> passes_;
    PassId nextId_ = 1;
    Renderer* target_ = nullptr;
    Renderer* current_ = nullptr;
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    Color clearColor_ = Color::black();
    uint64_t framesRendered_ = 0;
};

}  // namespace engine
