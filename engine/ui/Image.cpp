#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

void Image::Draw(UiDrawContext& ctx) {
    Rect r = rectTransform()->WorldRect();
    Color c = ctx.Tint(drawColor());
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
