#pragma once
// A skill's bullet head: the skill's damage percentage and, on a chance, its timed side effects;
// the base of the area, lightning, rocket and stealing heads.
#include <cstdint>
#include <vector>

#include "battle/bullets/BaseBulletHead.h"
#include "battle/skills/TimedEffectAttributeBoost.h"

namespace ramparion {

class SkillBulletHead : public BaseBulletHead {
  public:
    SkillBulletHead(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                    Define::Elemental attackerElemental, SkillMetas metas);

    void HitGround(engine::Vector3 /*hitPosition*/) override {}
    void HitEnemy(BaseCharacterController& hitEnemy) override;

    float DMGMultiX = 1;
    int32_t Chance = 100;
    std::vector<TimedEffectAttributeBoostPtr> SideEffects;
};

}  // namespace ramparion
