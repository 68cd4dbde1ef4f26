#pragma once
// One link of a lightning chain between two struck monsters: its beam line, and a glow at each
// end that stays on that end while it exists. The lightning arrow head builds and drives it.
#include "battle/bullets/IBeamChainLink.h"
#include "battle/skills/effects/BeamLine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ramparion {

class BeamChainCtrl : public engine::Component, public IBeamChainLink {
  public:
    void SetTransformsForChain(engine::Transform* start, engine::Transform* end) override;
    void HideGlowEffectOnStart();
    void HideGlowEffectOnEnd() override;

    engine::Ref<BeamLine> beamLine;
    engine::Ref<engine::GameObject> glowEffectOnStart;
    engine::Ref<engine::GameObject> glowEffectOnEnd;

  protected:
    void LateUpdate() override;

  private:
    void PlaceGlows();

    engine::Ref<engine::GameObject> start_;
    engine::Ref<engine::GameObject> end_;
    bool startGlowHidden_ = false;
    bool endGlowHidden_ = false;
};

}  // namespace ramparion
