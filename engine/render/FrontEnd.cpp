/*
 * Connects the application, the SDL window and the render pipeline. OpenWindow() makes the window
 * and then its renderer, which RunWindowed() requires; its loop polls events, steps the
 * application by the time that has passed and draws once per batch of steps. RenderToPng() needs
 * no window and draws one frame through a temporary off-screen renderer. Both routes draw with the
 * font library that the text measurer uses.
 */
#include "engine/render/FrontEnd.h"

#include <SDL.h>

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/InputField.h"

namespace engine {

FrontEnd::FrontEnd(FontFiles fonts)
    : fonts_(std::make_shared<FontLibrary>(std::move(fonts))), measurer_(fonts_) {}

void FrontEnd::SetScreenSize(Application& app, int width, int height) {
    app.Service<RenderPipeline>().SetScreenSize(width, height);
    // The engine:: prefix picks the free function; without it the name would mean this method.
    if (width > 0 && height > 0) engine::SetScreenSize(width, height);
}

FrontEnd::~FrontEnd() {
    CloseWindow();
}

void FrontEnd::CloseWindow() {
    renderer_.reset();  // before its window
    window_.Close();
}

bool FrontEnd::OpenWindow(Application& app, int width, int height, std::string title) {
    lastError_.clear();
    if (!window_.Open(width, height, title, acceptVirtual_)) {
        lastError_ = window_.lastError();
        return false;
    }
    try {
        renderer_ = SdlRenderer::CreateForWindow(window_.handle(), true, fonts_);
    } catch (const std::exception& e) {
        lastError_ = e.what();
        window_.Close();
        return false;
    }
    SetScreenSize(app, renderer_->width(), renderer_->height());
    // The result is not used: the call makes sure the WorldRenderer exists before the first
    // Render().
    app.Service<WorldRenderer>();
    return true;
}

void FrontEnd::RunWindowed(Application& app, std::function<bool()> keepGoing) {
    if (!renderer_) throw std::logic_error("RunWindowed needs an open window");
    auto& pipeline = app.Service<RenderPipeline>();
    Window::Handlers handlers;
    handlers.pause = [&app](bool paused) { app.PostPause(paused); };
    handlers.focus = [&app](bool focused) { app.PostFocus(focused); };
    handlers.quit = [&app] { app.RequestQuit(); };
    handlers.pointer = [this](const WindowPointerEvent& e) {
        if (pointerSink_) pointerSink_(e);
    };
    handlers.resized = [this, &app](int w, int h) { SetScreenSize(app, w, h); };
    handlers.text = [](const std::string& utf8) { InputField::TypeText(utf8); };
    handlers.key = [](int key) {
        if (key == SDLK_BACKSPACE) InputField::PressKey(InputField::Key::Backspace);
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
            InputField::PressKey(InputField::Key::Return);
        if (key == SDLK_ESCAPE) InputField::PressKey(InputField::Key::Escape);
    };

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double pending = Time::kFixedFrame;  // the first picture comes at once
    while (!app.quitRequested()) {
        window_.PollEvents(handlers);
        Uint64 now = SDL_GetPerformanceCounter();
        pending += static_cast<double>(now - last) / frequency;
        last = now;

        int stepped = 0;
        bool stop = false;
        // Time short of a whole frame is carried over: 40 ms pending gives two steps and leaves
        // about 6.7 ms for the next round.
        while (pending >= Time::kFixedFrame && stepped < kMaxFramesPerDraw) {
            // An empty keepGoing counts as yes, so the loop then runs until a quit is requested.
            if (keepGoing && !keepGoing()) {
                stop = true;
                break;
            }
            app.Step();
            pending -= Time::kFixedFrame;
            ++stepped;
            if (app.quitRequested()) break;
        }
        // Drops the backlog: after a one-second stall five frames are stepped and the other 55 or
        // so are skipped.
        if (stepped == kMaxFramesPerDraw) pending = 0;
        if (stepped > 0) {
            // RenderToPng() leaves the pipeline at the picture's size, for one, so the window's
            // size is put back before drawing.
            if (window_.width() != pipeline.screenWidth() ||
                window_.height() != pipeline.screenHeight())
                SetScreenSize(app, window_.width(), window_.height());
            pipeline.Render(*renderer_);
        }
        // Checked after drawing, so frames stepped before keepGoing() said no still reach the
        // screen.
        if (stop) break;
        if (stepped == 0) {
            double wait = (Time::kFixedFrame - pending) * 1000.0;
            // Rounded down to whole milliseconds so as not to ask for more than the time left, but
            // at least 1 so the loop does not spin. With 10 ms pending it sleeps 6.
            SDL_Delay(wait >= 1.0 ? static_cast<Uint32>(wait) : 1u);
        }
    }
}

bool FrontEnd::RenderToPng(Application& app, const std::string& path, int width, int height) {
    lastError_.clear();
    std::unique_ptr<SdlRenderer> target;
    try {
        target = SdlRenderer::CreateOffscreen(width, height, fonts_);
    } catch (const std::exception& e) {
        lastError_ = e.what();
        return false;
    }
    auto& pipeline = app.Service<RenderPipeline>();
    app.Service<WorldRenderer>();
    // Done only once the target exists, so a failed creation leaves the screen size as it was.
    SetScreenSize(app, width, height);
    pipeline.Render(*target);
    if (!target->SavePng(path)) {
        lastError_ = target->lastSaveError();
        return false;
    }
    return true;
}

}  // namespace engine
