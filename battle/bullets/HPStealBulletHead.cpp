/*
 * Deals a skill hit and passes the damage DealDMG returns to StealHP, together with a rate fixed
 * at construction.
 */
#include "battle/bullets/HPStealBulletHead.h"

#include "battle/attack/HitRules.h"
#include "battle/skills/SkillHelper.h"

namespace ramparion {

HPStealBulletHead::HPStealBulletHead(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                                     Define::Elemental attackerElemental, SkillMetas metas)
    : SkillBulletHead(std::move(attackerStats), attackerElemental, std::move(metas)),
      hpCovertRate(HitRules::CovertRate(Metas())) {}

// Replaces the base hit instead of calling it, because the base does not give back the damage
// dealt.
void HPStealBulletHead::HitEnemy(BaseCharacterController& hitEnemy) {
    bool crit = DMGDealer().IsCrit(hitEnemy);
    float dealt = DMGDealer().DealDMG(hitEnemy, crit, DMGMultiX);
    SkillHelper::ApplySideEffects(&hitEnemy, &SideEffects);
    HitRules::StealHP(dealt, hpCovertRate);
}

}  // namespace ramparion
