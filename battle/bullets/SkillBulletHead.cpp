/*
 * Reads the skill's multiplier, chance and side effects from the metas once, then uses them for
 * each hit.
 */
#include "battle/bullets/SkillBulletHead.h"

#include "battle/attack/HitRules.h"
#include "battle/skills/SkillHelper.h"

namespace ramparion {

// The metas are moved into the base, so the members read them back through Metas().
SkillBulletHead::SkillBulletHead(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                                 Define::Elemental attackerElemental, SkillMetas metas)
    : BaseBulletHead(std::move(attackerStats), attackerElemental, std::move(metas)),
      DMGMultiX(HitRules::DMGMultiX(Metas())),
      Chance(HitRules::Chance(Metas())),
      SideEffects(SkillHelper::GenerateTimedEffectAttributeBoosts(Metas())) {}

void SkillBulletHead::HitEnemy(BaseCharacterController& hitEnemy) {
    bool crit = DMGDealer().IsCrit(hitEnemy);
    DMGDealer().DealDMG(hitEnemy, crit, DMGMultiX);
    // The roll covers the side effects as a group and comes after the damage, which is dealt
    // either way.
    if (SkillHelper::IsLucky(Chance)) SkillHelper::ApplySideEffects(&hitEnemy, &SideEffects);
}

}  // namespace ramparion
