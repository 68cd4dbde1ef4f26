#pragma once
// A skill's melee blow that turns part of the damage it deals into battle gold shown at the target.
#include "battle/attack/SkillMeleeWeapon.h"

namespace ramparion {

class GoldStealMeleeWeapon : public SkillMeleeWeapon {
  public:
    GoldStealMeleeWeapon(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                         Define::Elemental attackerElemental, SkillMetas metas);

    void Attack(BaseCharacterController& enemy) override;

    float goldCovertRate = 0;
};

}  // namespace ramparion
