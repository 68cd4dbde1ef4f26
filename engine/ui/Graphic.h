#pragma once
// Base of everything a canvas draws: colour, whether it catches pointer ray casts, and the draw
// and hit-test hooks its kinds override.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;
class UiDrawContext;

class Graphic : public Component {
  public:
    void Awake() override;

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this graphic's object; null outside any canvas.
    Canvas* canvas() const;

    virtual void Draw(UiDrawContext& ctx) = 0;
    // Whether a screen point falls on the graphic; masks and groups are checked by the caller.
    virtual bool HitTest(Vector2 screenPoint) const;

    // Multipliers a widget puts over the colour the game sets (button states, toggle marks).
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    float crossFadeAlpha() const { return fadeAlpha_; }
    void SetCrossFadeAlpha(float a) { fadeAlpha_ = a; }
    // The colour drawn: colour x tint x cross-fade alpha (the canvas groups come on top).
    Color drawColor() const {
        Color c = color_ * tint_;
        c.a *= fadeAlpha_;
        return c;
    }

    // Asks a graphic that builds geometry to build it again before its next draw.
    void SetVerticesDirty() { verticesDirty_ = true; }
    bool verticesDirty() const { return verticesDirty_; }

  protected:
    void ClearVerticesDirty() { verticesDirty_ = false; }

  private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    float fadeAlpha_ = 1.0f;
    bool raycastTarget_ = true;
    bool verticesDirty_ = true;
};

}  // namespace engine
