/*
 * Reads the area settings from the metas once, at construction, and hands them to
 * HitRules::AreaStrike on each strike.
 */
#include "battle/bullets/BaseAoEBulletHead.h"

#include "battle/attack/HitRules.h"

namespace ramparion {

// The metas are moved into the base first, so the settings are read back through Metas(), not the
// moved-from parameter.
BaseAoEBulletHead::BaseAoEBulletHead(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                                     Define::Elemental attackerElemental, SkillMetas metas)
    : SkillBulletHead(std::move(attackerStats), attackerElemental, std::move(metas)),
      AoERadius(HitRules::RequiredFloat(Metas(), "AoERadius")),
      MaxEnemies(HitRules::MaxEnemies(Metas())) {}

std::vector<BaseCharacterController*> BaseAoEBulletHead::AttackAoE(
    engine::Vector3 position, BaseCharacterController* hitEnemy, bool isCrit) {
    return HitRules::AreaStrike(DMGDealer(), position, hitEnemy, AoERadius, MaxEnemies, isCrit,
                                DMGMultiX, SideEffects);
}

}  // namespace ramparion
