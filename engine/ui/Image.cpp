/*
 * Draws a sprite or flat colour cut off at the fill fraction, and offers the sprite's own size to
 * the layout as its preferred size.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

void Image::Draw(UiDrawContext& ctx) {
    Color c = ctx.Tint(drawColor());
    if (ctx.projecting()) {
        // Corners of the visible part: lower-left, lower-right, upper-right, upper-left.
        auto w = rectTransform()->GetWorldCorners();
        // The right edge slides from the left corners towards the right ones: at a fill of 0.25 it
        // stands a quarter of the way along.
        Vector3 lr = Vector3::LerpUnclamped(w[0], w[3], fillAmount_);
        Vector3 ur = Vector3::LerpUnclamped(w[1], w[2], fillAmount_);
        Vector2 q[4] = {ctx.Project(w[0]), ctx.Project(lr), ctx.Project(ur), ctx.Project(w[1])};
        if (fillAmount_ <= 0 || c.a <= 0) return;
        // The texture is cut at the same fraction as the quad, so a half-full bar shows the
        // sprite's left half, not the whole sprite squeezed.
        if (sprite_)
            ctx.renderer().DrawSpriteQuad(*sprite_, q, c, {0, 0}, {fillAmount_, 1});
        else
            ctx.FillQuad(q, c);
        return;
    }
    Rect r = rectTransform()->WorldRect();
    if (sprite_) {
        ctx.DrawSprite(*sprite_, r, c, fillAmount_);
    } else {
        r.width *= fillAmount_;
        ctx.FillRect(r, c);
    }
}

float Image::preferredWidth() const {
    return sprite_ ? static_cast<float>(sprite_->width) : 0.0f;
}

float Image::preferredHeight() const {
    return sprite_ ? static_cast<float>(sprite_->height) : 0.0f;
}

}  // namespace engine
