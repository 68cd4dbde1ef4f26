#include "battle/EnemyInAttackRangeDetectionForMonster.h"

#include <algorithm>

#include "battle/BaseCharacterController.h"
#include "engine/physics/Collider.h"

namespace ramparion {

void EnemyInAttackRangeDetectionForMonster::OnTriggerEnter(engine::Collider& other) {
    int32_t layer = other.gameObject()->layer();
    if (layer != kCastleLayer || !Listens(layer)) {
        BaseEnemyDetection::OnTriggerEnter(other);
        return;
    }
    auto* castle = other.gameObject()->GetComponent<BaseCharacterController>();
    if (!castle) return;
    castleInAttackRange_ = true;
    // The castle is never dropped for dying: its death ends the battle.
    enemies_.emplace_back(castle);
    OnCastleEnter.Invoke(castle);
}

void EnemyInAttackRangeDetectionForMonster::OnTriggerExit(engine::Collider& other) {
    int32_t layer = other.gameObject()->layer();
    if (layer != kCastleLayer || !Listens(layer)) {
        BaseEnemyDetection::OnTriggerExit(other);
        return;
    }
    auto* castle = other.gameObject()->GetComponent<BaseCharacterController>();
    if (!castle) return;
    castleInAttackRange_ = false;
    auto it =
        std::find_if(enemies_.begin(), enemies_.end(), [&](const auto& r) { return r == castle; });
    if (it != enemies_.end()) enemies_.erase(it);
    OnCastleExit.Invoke(castle);
}

BaseCharacterController* EnemyInAttackRangeDetectionForMonster::PickEnemy() {
    Prune();
    if (enemies_.empty()) return nullptr;
    if (castleInAttackRange_)
        for (const auto& r : enemies_)
            if (r->gameObject()->layer() == kCastleLayer) return r.get();
    return PickRandom();
}

}  // namespace ramparion
