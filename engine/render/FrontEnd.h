#pragma once
// What main() drives: the game in an SDL2 window on fixed 1/60 s frames, or one frame rendered
// off-screen to a PNG file (works without any display).
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"

namespace engine {

class Application;
class SdlRenderer;

class FrontEnd {
  public:
    using PointerSink = std::function<void(const WindowPointerEvent&)>;

    explicit FrontEnd(FontFiles fonts = {});
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // False, with the reason in lastError(), when there is no display; then run headless.
    bool OpenWindow(Application& app, int width, int height, std::string title);
    // Steps the application in fixed 1/60 s frames as measured time passes and draws after
    // each batch, until keepGoing() is false (asked before every frame) or a quit was
    // delivered. Window events become app.PostPause/PostFocus/RequestQuit; pointer events go
    // to the pointer sink.
    void RunWindowed(Application& app, std::function<bool()> keepGoing);
    // Renders the current frame at width x height off-screen and writes it as PNG. The
    // screen size (pipeline and platform) becomes width x height: lay the UI out at that size
    // first, or the canvases keep the previous size's layout.
    bool RenderToPng(Application& app, const std::string& path, int width, int height);

    void SetPointerSink(PointerSink sink) { pointerSink_ = std::move(sink); }
    // Measures with the fonts the window and the screenshots draw with; give it to the UI so
    // layouts fit the drawn text. Lives as long as this front end.
    const TextMeasurer& textMeasurer() const { return measurer_; }
    // Lets SDL's virtual video drivers count as a display (tests of the window loop).
    void SetAcceptVirtualDisplay(bool accept) { acceptVirtual_ = accept; }
    const std::string& lastError() const { return lastError_; }
    Window& window() { return window_; }
    SdlRenderer* windowRenderer() { return renderer_.get(); }
    void CloseWindow();

    // At most this many frames are stepped per drawn picture; a longer stall is dropped rather
    // than raced through.
    static constexpr int kMaxFramesPerDraw = 5;

  private:
    void SetScreenSize(Application& app, int width, int height);

    std::shared_ptr<FontLibrary> fonts_;
    TtfTextMeasurer measurer_;
    Window window_;
    std::unique_ptr<SdlRenderer> renderer_;
    PointerSink pointerSink_;
    bool acceptVirtual_ = false;
    std::string lastError_;
};

}  // namespace engine
