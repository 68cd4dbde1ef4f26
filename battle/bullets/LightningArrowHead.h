#pragma once
// A lightning arrow's head: plain damage on the monster hit, lesser damage on monsters around it,
// and a beam chain joining them that lasts until the arrow is put away.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/bullets/BaseAoEBulletHead.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ramparion {

class LightningArrowSerializeData;

class LightningArrowHead : public BaseAoEBulletHead {
  public:
    // `data` is the arrow's template data; without it the chain deals damage but draws no beam.
    LightningArrowHead(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                       Define::Elemental attackerElemental, SkillMetas metas,
                       const LightningArrowSerializeData* data);

    void HitEnemy(BaseCharacterController& hitEnemy) override;
    void OnBulletDisable() override { DestroyBeams(); }
    void OnBulletDestroy() override { DestroyBeams(); }

    std::shared_ptr<const engine::Prefab> prfLightingBeamCtrl;
    std::vector<engine::Ref<engine::GameObject>> lightingBeams;
    float nearbyDMGMultiX = 0;
    int32_t maxNearbyCount = 0;

  private:
    void DestroyBeams();
};

}  // namespace ramparion
