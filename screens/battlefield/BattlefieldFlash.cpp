/*
 * Scales an object between two sizes and fades its shape and line together over battle time, then
 * destroys the object.
 */
#include "screens/battlefield/BattlefieldFlash.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace ramparion {

// The shape or line must be on the object before this runs, since its alpha is read once as the
// start of the fade.
void BattlefieldFlash::Awake() {
    shape_ = gameObject()->GetComponent<engine::ShapeRenderer>();
    if (shape_) startAlpha_ = shape_->color().a;
    line_ = gameObject()->GetComponent<engine::LineRenderer>();
    if (line_) {
        lineStartAlpha_ = line_->startColor.a;
        lineEndAlpha_ = line_->endColor.a;
    }
    Apply();
}

void BattlefieldFlash::Update() {
    elapsed_ += engine::Application::Current().time().deltaTime();
    if (elapsed_ >= seconds_) {
        engine::Destroy(gameObject());
        return;
    }
    Apply();
}

void BattlefieldFlash::Apply() {
    float t = std::clamp(progress(), 0.0f, 1.0f);
    float s = startScale_ + (endScale_ - startScale_) * t;
    transform().SetLocalScale({s, s, s});
    if (line_) {
        line_->startColor.a = lineStartAlpha_ * (1 - t);
        line_->endColor.a = lineEndAlpha_ * (1 - t);
    }
    if (!shape_) return;
    engine::Color c = shape_->color();
    c.a = startAlpha_ * (1 - t);
    shape_->SetColor(c);
}

}  // namespace ramparion
