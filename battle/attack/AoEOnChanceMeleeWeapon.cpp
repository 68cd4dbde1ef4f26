/*
 * Rolls for an area strike on each blow and otherwise hits the target alone, with the same crit
 * result and side effects either way.
 */
#include "battle/attack/AoEOnChanceMeleeWeapon.h"

#include "battle/BaseCharacterController.h"
#include "battle/attack/HitRules.h"
#include "battle/skills/SkillHelper.h"

namespace ramparion {

// The keys are read through Metas() because the parameter has already been moved into the base.
AoEOnChanceMeleeWeapon::AoEOnChanceMeleeWeapon(
    std::shared_ptr<const ramparion::StatsModule> attackerStats,
    Define::Elemental attackerElemental, SkillMetas metas)
    : SkillMeleeWeapon(std::move(attackerStats), attackerElemental, std::move(metas)),
      aoeRadius(HitRules::RequiredFloat(Metas(), "AoERadius")),
      maxEnemies(HitRules::MaxEnemies(Metas())) {}

void AoEOnChanceMeleeWeapon::Attack(BaseCharacterController& enemy) {
    bool crit = DMGDealer().IsCrit(enemy);
    if (SkillHelper::IsLucky(Chance)) {
        // The target goes in as the hit enemy, so it is struck first and takes up one of
        // maxEnemies.
        HitRules::AreaStrike(DMGDealer(), enemy.transform().position(), &enemy, aoeRadius,
                             maxEnemies, crit, DMGMultiX, SideEffects);
        return;
    }
    DMGDealer().DealDMG(enemy, crit, DMGMultiX);
    SkillHelper::ApplySideEffects(&enemy, &SideEffects);
}

}  // namespace ramparion
