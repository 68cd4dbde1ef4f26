#pragma once
// A sprite or a plain colour filling its rectangle, optionally filled only part of the way.
#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutDirty.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
  public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s) { SetLayoutValue(*this, sprite_, std::move(s)); }
    // 0-1, filled from the left; a bar's fill image.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }

    void Draw(UiDrawContext& ctx) override;

    float preferredWidth() const override;
    float preferredHeight() const override;

  private:
    SpritePtr sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
