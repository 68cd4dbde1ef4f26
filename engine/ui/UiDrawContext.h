#pragma once
// What a graphic draws through: the renderer, the inherited alpha and the clip of enclosing masks.
// Everything that falls outside the clip is dropped; rectangles are cut to it.
#include <optional>
#include <string_view>

#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class TextMeasurer;

class UiDrawContext {
  public:
    UiDrawContext(Renderer& renderer, const TextMeasurer& measurer)
        : renderer_(renderer), measurer_(measurer) {}

    Renderer& renderer() const { return renderer_; }
    const TextMeasurer& measurer() const { return measurer_; }
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
    const std::optional<Rect>& clip() const { return clip_; }
    void SetClip(std::optional<Rect> clip) { clip_ = clip; }
    // World-space canvases draw through a camera; screen-space ones need none.
    void SetCamera(const Camera* camera) { camera_ = camera; }
    bool projecting() const { return camera_ != nullptr; }
    // Screen position of a point of the canvas's world.
    Vector2 Project(Vector3 world) const;

    // Applies the inherited alpha to a graphic's colour.
    Color Tint(Color c) const { return {c.r, c.g, c.b, c.a * alpha_}; }

    void FillRect(const Rect& r, Color c) const;
    void DrawSprite(const Sprite& s, const Rect& r, Color c, float fill) const;
    void DrawText(std::string_view utf8, const Rect& r, const TextStyle& style) const;
    void FillQuad(const Vector2 corners[4], Color c) const;

  private:
    bool Visible(const Rect& r) const;
    Renderer& renderer_;
    const TextMeasurer& measurer_;
    float alpha_ = 1.0f;
    std::optional<Rect> clip_;
    const Camera* camera_ = nullptr;
};

}  // namespace engine
