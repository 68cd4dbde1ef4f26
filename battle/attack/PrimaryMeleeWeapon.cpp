/*
 * Rolls for a crit, then deals the damage at a multiplier of 1.
 */
#include "battle/attack/PrimaryMeleeWeapon.h"

namespace ramparion {

void PrimaryMeleeWeapon::Attack(BaseCharacterController& enemy) {
    bool crit = DMGDealer().IsCrit(enemy);
    DMGDealer().DealDMG(enemy, crit, 1);
}

}  // namespace ramparion
