#pragma once
// The attack-range sphere of a player's unit: the live enemies it can hit now.
#include "battle/BaseEnemyDetection.h"

namespace ramparion {

class EnemyInAttackRangeDetection : public BaseEnemyDetection {
  public:
    const std::vector<engine::Ref<BaseCharacterController>>& EnemiesInAttackRange() {
        Prune();
        return enemies_;
    }
    // Empties the list but keeps hearing the deaths of those it held.
    void ClearEnemies() { enemies_.clear(); }
};

}  // namespace ramparion
