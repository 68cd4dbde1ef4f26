#pragma once
// The game's SDL2 window and its event pump: window, app life-cycle and pointer events turned
// into plain callbacks, with pointer positions in y-up pixels of the drawable area.
#include <functional>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowPointerEvent {
    enum class Kind { Down, Up, Move, Wheel };
    Kind kind = Kind::Move;
    Vector2 position;      // y-up pixels, (0, 0) at the lower left
    int pointerId = 0;     // mouse button (1 left, 2 middle, 3 right) or touch finger
    bool pressed = false;  // a button or finger is held (moves and drags)
    Vector2 scroll;        // wheel steps, for Wheel
};

class Window {
  public:
    struct Handlers {
        std::function<void(bool paused)> pause;
        std::function<void(bool focused)> focus;
        std::function<void()> quit;
        std::function<void(const WindowPointerEvent&)> pointer;
        std::function<void(int width, int height)> resized;  // drawable pixels
        std::function<void(const std::string& utf8)> text;   // typed text
        std::function<void(int key)> key;                    // an SDL key code pressed
    };

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with the reason in lastError(), when there is no display to show it on. SDL's
    // virtual video drivers ("offscreen", "dummy") count as no display unless accepted.
    bool Open(int width, int height, const std::string& title, bool acceptVirtualDisplay = false);
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    SDL_Window* handle() const { return window_; }
    const std::string& lastError() const { return lastError_; }
    // Size of the drawable area in pixels (larger than the window size on high-DPI screens).
    int width() const;
    int height() const;

    // Delivers every pending event to the handlers; returns how many were seen.
    int PollEvents(const Handlers& handlers);
    // One event, as PollEvents does; public so tests can feed events without a real display.
    void Dispatch(const SDL_Event& event, const Handlers& handlers);

  private:
    Vector2 ToPixels(float windowX, float windowY) const;
    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
    std::string lastError_;
    unsigned int mouseButtons_ = 0;
};

}  // namespace engine
