/*
 * Keeps two glows on the ends of a chain link and passes those ends on to its beam line. Setting
 * the ends places the glows at once, and LateUpdate() repeats it each frame to follow movement.
 */
#include "battle/skills/effects/BeamChainCtrl.h"

namespace ramparion {

namespace {

void Place(engine::GameObject* glow, engine::GameObject* at, bool show) {
    if (!glow) return;
    // A glow whose end is gone is switched off, not left at its last position.
    bool visible = show && at;
    if (glow->activeSelf() != visible) glow->SetActive(visible);
    if (visible) glow->transform().SetPosition(at->transform().position());
}

}  // namespace

void BeamChainCtrl::SetTransformsForChain(engine::Transform* start, engine::Transform* end) {
    start_ = start ? start->gameObject() : nullptr;
    end_ = end ? end->gameObject() : nullptr;
    if (BeamLine* line = beamLine.get()) line->SetTransformsForChain(start, end);
    PlaceGlows();
}

void BeamChainCtrl::HideGlowEffectOnStart() {
    // Remembered in a flag, since the next PlaceGlows() would otherwise switch the glow on again.
    startGlowHidden_ = true;
    if (engine::GameObject* glow = glowEffectOnStart.get()) glow->SetActive(false);
}

void BeamChainCtrl::HideGlowEffectOnEnd() {
    endGlowHidden_ = true;
    if (engine::GameObject* glow = glowEffectOnEnd.get()) glow->SetActive(false);
}

void BeamChainCtrl::LateUpdate() {
    PlaceGlows();
}

void BeamChainCtrl::PlaceGlows() {
    Place(glowEffectOnStart.get(), start_.get(), !startGlowHidden_);
    Place(glowEffectOnEnd.get(), end_.get(), !endGlowHidden_);
}

}  // namespace ramparion
