#pragma once
// What the game's world and UI draw through. The SDL2 back end draws to a window or to an
// off-screen surface saved as PNG; tests may record the calls instead.
#include <optional>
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
    // A face of the font library ("DejaVu Sans Condensed"); empty for the default one.
    std::string font;
    // Drawn around the glyphs when its width (pixels at the drawn size) is above 0.
    Color outlineColor = Color::clear();
    float outlineWidth = 0;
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
    // A sprite mapped onto any quad (a world sprite seen in perspective, a flipped image).
    // Corners go lower-left, lower-right, upper-right, upper-left of the image; `uvMin`/`uvMax`
    // pick the part of the image (0-1, y-up), swapped to flip. Back ends without textured
    // geometry draw the sprite over the quad's bounding rect.
    virtual void DrawSpriteQuad(const Sprite& s, const Vector2 corners[4], Color tint,
                                Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1}) {
        (void)uvMin;
        (void)uvMax;
        float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
        for (int i = 1; i < 4; ++i) {
            x0 = corners[i].x < x0 ? corners[i].x : x0;
            x1 = corners[i].x > x1 ? corners[i].x : x1;
            y0 = corners[i].y < y0 ? corners[i].y : y0;
            y1 = corners[i].y > y1 ? corners[i].y : y1;
        }
        DrawSprite(s, Rect(x0, y0, x1 - x0, y1 - y0), tint);
    }
    // Limits what later calls touch to `clip` (y-up pixels), text and sprites included; none
    // lifts the limit. Every frame starts unclipped. Back ends that cannot clip ignore it.
    virtual void SetClipRect(const std::optional<Rect>& clip) { (void)clip; }
    virtual const TextMeasurer& textMeasurer() const = 0;
    // Writes the last finished frame as PNG; false when it cannot.
    virtual bool SavePng(const std::string& path) = 0;
};

}  // namespace engine
