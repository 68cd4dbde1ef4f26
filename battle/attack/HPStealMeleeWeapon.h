#pragma once
// A skill's melee blow that heals the castle by part of the damage it deals.
#include "battle/attack/SkillMeleeWeapon.h"

namespace ramparion {

class HPStealMeleeWeapon : public SkillMeleeWeapon {
  public:
    HPStealMeleeWeapon(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                       Define::Elemental attackerElemental, SkillMetas metas);

    void Attack(BaseCharacterController& enemy) override;

    float hpCovertRate = 0;
};

}  // namespace ramparion
