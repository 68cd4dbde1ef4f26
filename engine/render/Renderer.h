#pragma once
// What the game's world and UI draw through. The SDL2 back end draws to a window or to an
// off-screen surface saved as PNG; tests may record the calls instead.
#include <string>
#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    float fontSize = 24;
    Color color = Color::black();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
};

class TextMeasurer;

class Renderer {
  public:
    virtual ~Renderer() = default;
    // Screen size in pixels; all rects are y-up pixels with (0,0) at the lower left.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;
    virtual void FillRect(const Rect& r, Color c) = 0;
    virtual void DrawRectOutline(const Rect& r, Color c, float thickness) = 0;
    // `fill` in 0-1 crops horizontally from the left (filled images, bars).
    virtual void DrawSprite(const Sprite& s, const Rect& r, Color tint, float fill = 1.0f) = 0;
    virtual void DrawLine(Vector2 a, Vector2 b, Color c, float width) = 0;
    virtual void FillCircle(Vector2 centre, float radius, Color c) = 0;
    // One already laid-out run of text inside `r`.
    virtual void DrawText(std::string_view utf8, const Rect& r, const TextStyle& style) = 0;
    virtual void FillQuad(const Vector2 corners[4], Color c) = 0;
    virtual const TextMeasurer& textMeasurer() const = 0;
    // Writes the last finished frame as PNG; false with a logged reason on failure.
    virtual bool SavePng(const std::string& path) = 0;
};

}  // namespace engine
