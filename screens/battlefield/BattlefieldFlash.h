#pragma once
// A short-lived effect shape or line (a hit, a blast, a death, an area ring): it grows from one
// size to another while fading out, then removes its object.
#include "engine/anim/LineRenderer.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ShapeRenderer.h"

namespace ramparion {

class BattlefieldFlash : public engine::Component {
  public:
    BattlefieldFlash(float seconds, float startScale, float endScale)
        : seconds_(seconds > 0 ? seconds : 0.01f), startScale_(startScale), endScale_(endScale) {}

    void Awake() override;
    void Update() override;

    // 0 when it starts, 1 when it is gone; battle time, so a paused battle holds its effects.
    float progress() const { return elapsed_ / seconds_; }

  private:
    void Apply();

    float seconds_;
    float startScale_;
    float endScale_;
    float elapsed_ = 0;
    float startAlpha_ = 1;
    float lineStartAlpha_ = 1;
    float lineEndAlpha_ = 1;
    engine::Ref<engine::ShapeRenderer> shape_;
    engine::Ref<engine::LineRenderer> line_;
};

}  // namespace ramparion
