/*
 * Reads a skill's damage multiplier, chance and side effects once at construction and uses them
 * for every blow.
 */
#include "battle/attack/SkillMeleeWeapon.h"

#include "battle/attack/HitRules.h"
#include "battle/skills/SkillHelper.h"

namespace ramparion {

// The metas are moved into the base first, so the fields must read them through Metas() and not
// from the parameter.
SkillMeleeWeapon::SkillMeleeWeapon(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                                   Define::Elemental attackerElemental, SkillMetas metas)
    : BaseMeleeWeapon(std::move(attackerStats), attackerElemental, std::move(metas)),
      DMGMultiX(HitRules::DMGMultiX(Metas())),
      Chance(HitRules::Chance(Metas())),
      SideEffects(SkillHelper::GenerateTimedEffectAttributeBoosts(Metas())) {}

void SkillMeleeWeapon::Attack(BaseCharacterController& enemy) {
    bool crit = DMGDealer().IsCrit(enemy);
    DMGDealer().DealDMG(enemy, crit, DMGMultiX);
    // The chance is rolled apart from the crit, so a plain hit can also bring the side effects.
    if (SkillHelper::IsLucky(Chance)) SkillHelper::ApplySideEffects(&enemy, &SideEffects);
}

}  // namespace ramparion
