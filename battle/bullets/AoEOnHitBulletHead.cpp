/*
 * Rolls the crit once on the struck enemy and hands that one result to AttackAoE.
 */
#include "battle/bullets/AoEOnHitBulletHead.h"

#include "battle/BaseCharacterController.h"

namespace ramparion {

void AoEOnHitBulletHead::HitEnemy(BaseCharacterController& hitEnemy) {
    bool crit = DMGDealer().IsCrit(hitEnemy);
    AttackAoE(hitEnemy.transform().position(), &hitEnemy, crit);
}

}  // namespace ramparion
