#pragma once
// Turns one attacker's stats into hits: normal or boss damage, critical rolls, the monster-lab
// weak points, then the target's TakeDMG. Holds nothing but its attacker, so it serves any hit.
#include <memory>

#include "battle/StatsModule.h"
#include "data/config/Define/Elemental.h"

namespace ramparion {

class BaseCharacterController;

class DMGDealer {
  public:
    // Keeps the attacker's stats alive: a bullet still in flight after its shooter was taken off
    // hits with the shooter's numbers.
    DMGDealer(std::shared_ptr<const StatsModule> attackerStats, Define::Elemental attackerElemental)
        : attackerStats(std::move(attackerStats)), attackerElemental(attackerElemental) {}

    float BaseDMG(const BaseCharacterController* enemy) const;
    // One random draw per call.
    bool IsCrit(const BaseCharacterController& enemy) const;
    // The HP the hit removed.
    float DealDMG(BaseCharacterController& enemy, bool isCrit, float dmgMultiX) const;

  private:
    std::shared_ptr<const StatsModule> attackerStats;
    Define::Elemental attackerElemental;
};

}  // namespace ramparion
