/*
 * Lands a single blow with its side effects, then passes part of the reported damage to the castle
 * as healing.
 */
#include "battle/attack/HPStealMeleeWeapon.h"

#include "battle/attack/HitRules.h"
#include "battle/skills/SkillHelper.h"

namespace ramparion {

HPStealMeleeWeapon::HPStealMeleeWeapon(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                                       Define::Elemental attackerElemental, SkillMetas metas)
    : SkillMeleeWeapon(std::move(attackerStats), attackerElemental, std::move(metas)),
      hpCovertRate(HitRules::CovertRate(Metas())) {}

void HPStealMeleeWeapon::Attack(BaseCharacterController& enemy) {
    bool crit = DMGDealer().IsCrit(enemy);
    float dealt = DMGDealer().DealDMG(enemy, crit, DMGMultiX);
    SkillHelper::ApplySideEffects(&enemy, &SideEffects);
    // With 80 dealt and a "DAD" of 25 the castle is offered 20 HP, and it takes no more than it
    // lacks.
    HitRules::StealHP(dealt, hpCovertRate);
}

}  // namespace ramparion
