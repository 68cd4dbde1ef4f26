/*
 * Passes a multiplier of 1, so no percentage from a skill scales the damage.
 */
#include "battle/bullets/PrimaryBulletHead.h"

namespace ramparion {

void PrimaryBulletHead::HitEnemy(BaseCharacterController& hitEnemy) {
    bool crit = DMGDealer().IsCrit(hitEnemy);
    DMGDealer().DealDMG(hitEnemy, crit, 1);
}

}  // namespace ramparion
