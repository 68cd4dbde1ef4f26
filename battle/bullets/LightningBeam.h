#pragma once
// The lightning beam of the built-in beam template: a two-point world-space line kept on its two
// ends every frame, with glow markers at both ends while those ends exist.
#include "battle/bullets/IBeamChainLink.h"
#include "engine/anim/LineRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ramparion {

class LightningBeam : public engine::Component, public IBeamChainLink {
  public:
    void SetTransformsForChain(engine::Transform* start, engine::Transform* end) override;
    void HideGlowEffectOnEnd() override;

    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::GameObject> startGlow;
    engine::Ref<engine::GameObject> endGlow;

  protected:
    void LateUpdate() override;

  private:
    void Follow();

    // Transforms are not scene objects: their objects are held and read each frame.
    engine::Ref<engine::GameObject> start_;
    engine::Ref<engine::GameObject> end_;
    bool endGlowHidden_ = false;
};

}  // namespace ramparion
