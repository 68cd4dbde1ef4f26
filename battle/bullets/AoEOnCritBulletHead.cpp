/*
 * Rolls the crit first, then picks an area strike or a single hit.
 */
#include "battle/bullets/AoEOnCritBulletHead.h"

#include "battle/BaseCharacterController.h"
#include "battle/skills/SkillHelper.h"

namespace ramparion {

void AoEOnCritBulletHead::HitEnemy(BaseCharacterController& hitEnemy) {
    if (DMGDealer().IsCrit(hitEnemy)) {
        AttackAoE(hitEnemy.transform().position(), &hitEnemy, true);
        return;
    }
    // The crit roll has failed by here, so false is passed.
    DMGDealer().DealDMG(hitEnemy, false, 1);
    SkillHelper::ApplySideEffects(&hitEnemy, &SideEffects);
}

}  // namespace ramparion
