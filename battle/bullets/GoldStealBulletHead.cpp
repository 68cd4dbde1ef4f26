/*
 * Deals a skill hit and hands the damage DealDMG returns, with a rate read once at construction,
 * to StealGold.
 */
#include "battle/bullets/GoldStealBulletHead.h"

#include "battle/attack/HitRules.h"
#include "battle/skills/SkillHelper.h"

namespace ramparion {

// The rate comes from Metas(), not from the parameter, which has already been moved into the base.
GoldStealBulletHead::GoldStealBulletHead(
    std::shared_ptr<const ramparion::StatsModule> attackerStats,
    Define::Elemental attackerElemental, SkillMetas metas)
    : SkillBulletHead(std::move(attackerStats), attackerElemental, std::move(metas)),
      goldCovertRate(HitRules::CovertRate(Metas())) {}

void GoldStealBulletHead::HitEnemy(BaseCharacterController& hitEnemy) {
    bool crit = DMGDealer().IsCrit(hitEnemy);
    float dealt = DMGDealer().DealDMG(hitEnemy, crit, DMGMultiX);
    SkillHelper::ApplySideEffects(&hitEnemy, &SideEffects);
    HitRules::StealGold(dealt, goldCovertRate, hitEnemy);
}

}  // namespace ramparion
