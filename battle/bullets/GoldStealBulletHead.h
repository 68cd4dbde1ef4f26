#pragma once
// A skill's bullet head that turns part of the damage it deals into battle gold shown at the
// monster.
#include "battle/bullets/SkillBulletHead.h"

namespace ramparion {

class GoldStealBulletHead : public SkillBulletHead {
  public:
    GoldStealBulletHead(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                        Define::Elemental attackerElemental, SkillMetas metas);

    void HitEnemy(BaseCharacterController& hitEnemy) override;

    float goldCovertRate = 0;
};

}  // namespace ramparion
