#pragma once
// A wide sensing sphere (and the castle's danger zone): the live enemies inside it.
#include "battle/BaseEnemyDetection.h"

namespace ramparion {

class EnemyDetection : public BaseEnemyDetection {
  public:
    const std::vector<engine::Ref<BaseCharacterController>>& EnemiesInDectection() {
        Prune();
        return enemies_;
    }
    // Empties the list but keeps hearing the deaths of those it held.
    void ClearEnemies() { enemies_.clear(); }
};

}  // namespace ramparion
