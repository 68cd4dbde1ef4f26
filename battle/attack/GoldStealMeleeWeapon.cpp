/*
 * Lands a single blow with its side effects, then pays out gold for the damage that the dealer
 * reports.
 */
#include "battle/attack/GoldStealMeleeWeapon.h"

#include "battle/attack/HitRules.h"
#include "battle/skills/SkillHelper.h"

namespace ramparion {

GoldStealMeleeWeapon::GoldStealMeleeWeapon(
    std::shared_ptr<const ramparion::StatsModule> attackerStats,
    Define::Elemental attackerElemental, SkillMetas metas)
    : SkillMeleeWeapon(std::move(attackerStats), attackerElemental, std::move(metas)),
      goldCovertRate(HitRules::CovertRate(Metas())) {}

void GoldStealMeleeWeapon::Attack(BaseCharacterController& enemy) {
    bool crit = DMGDealer().IsCrit(enemy);
    // The payout uses this returned damage, not the nominal one: 80 dealt with a "DAD" of 25 gives
    // 80 * 0.25 = 20 gold.
    float dealt = DMGDealer().DealDMG(enemy, crit, DMGMultiX);
    SkillHelper::ApplySideEffects(&enemy, &SideEffects);
    HitRules::StealGold(dealt, goldCovertRate, enemy);
}

}  // namespace ramparion
