/*
 * Owns one SDL window and turns SDL events into calls to the handlers the caller passes in. Open
 * starts SDL's video part and creates the window, and Close undoes whichever of the two was done,
 * so it also serves as the clean-up for a failed Open. PollEvents drains the queue through
 * Dispatch, which skips any handler left empty. Mouse positions pass through ToPixels, which
 * scales window units to drawable pixels and flips y; held mouse buttons are remembered between
 * events so that moves can be told from drags.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/WindowPlacement.h"

namespace engine {

Window::~Window() {
    Close();
}

bool Window::Open(int width, int height, const std::string& title, bool acceptVirtualDisplay) {
    // A window that is already open is kept as it is; the new size and title are ignored.
    if (window_) return true;
    lastError_.clear();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        lastError_ = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // Set before the checks that follow, so that Close on their failure paths also shuts the video
    // part down.
    videoStarted_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    bool isVirtual =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (isVirtual && !acceptVirtualDisplay) {
        lastError_ = std::string("no display (video driver ") + driver + ")";
        Close();
        return false;
    }
    // Placed inside the display's usable area (without panels and docks), at most about 80 % of
    // it, so a display smaller than the asked size still shows the whole window.
    ScreenRect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
    // If the usable bounds cannot be read or are empty, the asked size is kept and SDL centres the
    // window.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        place = WindowPlacement::Place(width, height, {usable.x, usable.y, usable.w, usable.h});
    window_ = SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (!window_) {
        // The SDL error text is copied before Close, whose own SDL calls could replace it. Close
        // leaves lastError_ alone, so the caller can still read the reason.
        lastError_ = std::string("cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    return true;
}

void Window::Close() {
    // The window goes before the video part that it depends on. Both steps are guarded, so
    // repeated calls do nothing more.
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted_ = false;
    // A button held while closing sends no release here, so it must not count as held in the next
    // window.
    mouseButtons_ = 0;
}

// Zero while no window is open, as is height().
int Window::width() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
    return h;
}

// For an 800x600 window with a 1600x1200 drawable area, the point (100, 50) scales to (200, 100)
// and, measured from the bottom, becomes (200, 1100).
Vector2 Window::ToPixels(float windowX, float windowY) const {
    int ww = 1, wh = 1;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    // A zero window size, which would divide by zero, falls back to a scale of 1.
    float sx = ww > 0 ? static_cast<float>(width()) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(height()) / static_cast<float>(wh) : 1.0f;
    return {windowX * sx, static_cast<float>(height()) - windowY * sy};
}

int Window::PollEvents(const Handlers& handlers) {
    int count = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Counts events that no handler wanted as well.
        ++count;
        Dispatch(e, handlers);
    }
    return count;
}

void Window::Dispatch(const SDL_Event& e, const Handlers& h) {
    auto pointer = [&](WindowPointerEvent::Kind kind, Vector2 pos, int id, bool pressed) {
        if (!h.pointer) return;
        WindowPointerEvent p;
        p.kind = kind;
        p.position = pos;
        p.pointerId = id;
        p.pressed = pressed;
        h.pointer(p);
    };
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            if (h.quit) h.quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            if (h.pause) h.pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (h.pause) h.pause(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Minimizing a desktop window pauses the game just as going to the background
                    // does on a phone.
                    if (h.pause) h.pause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    if (h.pause) h.pause(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (h.focus) h.focus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (h.focus) h.focus(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    if (h.quit) h.quit();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Passes the drawable size in pixels, not the window units carried by the
                    // event.
                    if (h.resized) h.resized(width(), height());
                    break;
                default:
                    break;
            }
            break;
        case SDL_TEXTINPUT:
            if (h.text) h.text(e.text.text);
            break;
        case SDL_KEYDOWN:
            // SDL also sends key-down events while a key is held, so the handler sees those
            // repeats.
            if (h.key) h.key(e.key.keysym.sym);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // the finger event covers it
            // One bit per button: left (1) sets 2 and right (3) sets 8, so releasing one leaves
            // the other held. This is kept up even without a pointer handler.
            mouseButtons_ |= 1u << e.button.button;
            pointer(WindowPointerEvent::Kind::Down,
                    ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                    e.button.button, true);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            mouseButtons_ &= ~(1u << e.button.button);
            pointer(WindowPointerEvent::Kind::Up,
                    ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                    e.button.button, false);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // Moves carry id 0 rather than a button number; `pressed` tells a drag from a hover.
            pointer(WindowPointerEvent::Kind::Move,
                    ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0,
                    mouseButtons_ != 0);
            break;
        case SDL_MOUSEWHEEL:
            if (h.pointer) {
                WindowPointerEvent p;
                p.kind = WindowPointerEvent::Kind::Wheel;
                int mx = 0, my = 0;
                // The event's x and y are scroll amounts, so the pointer position is asked for
                // separately.
                SDL_GetMouseState(&mx, &my);
                p.position = ToPixels(static_cast<float>(mx), static_cast<float>(my));
                p.scroll = {e.wheel.preciseX, e.wheel.preciseY};
                h.pointer(p);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger positions are 0-1 over the window.
            Vector2 pos{e.tfinger.x * static_cast<float>(width()),
                        (1.0f - e.tfinger.y) * static_cast<float>(height())};
            // SDL's y runs downwards, hence the 1 - y above: 0.25 in a 1200-pixel-high area gives
            // 900. A finger that moves is touching, so everything but the lift is reported as
            // pressed.
            auto kind = e.type == SDL_FINGERDOWN ? WindowPointerEvent::Kind::Down
                        : e.type == SDL_FINGERUP ? WindowPointerEvent::Kind::Up
                                                 : WindowPointerEvent::Kind::Move;
            pointer(kind, pos, static_cast<int>(e.tfinger.fingerId), e.type != SDL_FINGERUP);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
