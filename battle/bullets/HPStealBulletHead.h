#pragma once
// A skill's bullet head that heals the castle by part of the damage it deals.
#include "battle/bullets/SkillBulletHead.h"

namespace ramparion {

class HPStealBulletHead : public SkillBulletHead {
  public:
    HPStealBulletHead(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                      Define::Elemental attackerElemental, SkillMetas metas);

    void HitEnemy(BaseCharacterController& hitEnemy) override;

    float hpCovertRate = 0;
};

}  // namespace ramparion
