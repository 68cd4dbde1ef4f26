/*
 * Holds the objects at both ends of a link and copies their positions to the line and glows, once
 * when the link is set and again in each LateUpdate.
 */
#include "battle/bullets/LightningBeam.h"

namespace ramparion {

namespace {

// A glow without an object to sit on is switched off, and SetActive is called only when the
// visibility changes.
void Place(engine::GameObject* glow, engine::GameObject* at, bool show) {
    if (!glow) return;
    bool visible = show && at;
    if (glow->activeSelf() != visible) glow->SetActive(visible);
    if (visible) glow->transform().SetPosition(at->transform().position());
}

}  // namespace

void LightningBeam::SetTransformsForChain(engine::Transform* start, engine::Transform* end) {
    start_ = start ? start->gameObject() : nullptr;
    end_ = end ? end->gameObject() : nullptr;
    if (engine::LineRenderer* l = line.get()) {
        l->SetUseWorldSpace(true);
        l->SetPositionCount(2);
    }
    Follow();
}

void LightningBeam::HideGlowEffectOnEnd() {
    // The flag is needed because Follow would otherwise show the glow again on the next frame.
    endGlowHidden_ = true;
    if (engine::GameObject* glow = endGlow.get()) glow->SetActive(false);
}

void LightningBeam::LateUpdate() {
    Follow();
}

void LightningBeam::Follow() {
    engine::GameObject* from = start_.get();
    engine::GameObject* to = end_.get();
    if (engine::LineRenderer* l = line.get(); l && l->positionCount() == 2) {
        // An end that has gone keeps its last line position.
        if (from) l->SetPosition(0, from->transform().position());
        if (to) l->SetPosition(1, to->transform().position());
    }
    Place(startGlow.get(), from, true);
    Place(endGlow.get(), to, !endGlowHidden_);
}

}  // namespace ramparion
