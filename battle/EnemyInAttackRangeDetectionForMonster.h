#pragma once
// The attack-range sphere of a monster: the live units it can hit, and the castle, which it
// always picks first while it stands in range.
#include "battle/BaseEnemyDetection.h"

namespace ramparion {

class EnemyInAttackRangeDetectionForMonster : public BaseEnemyDetection {
  public:
    static constexpr int32_t kCastleLayer = 8;

    const std::vector<engine::Ref<BaseCharacterController>>& EnemiesInAttackRange() {
        Prune();
        return enemies_;
    }
    bool CastleInAttackRange() const { return castleInAttackRange_; }

    engine::Event<BaseCharacterController*> OnCastleEnter;
    engine::Event<BaseCharacterController*> OnCastleExit;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    BaseCharacterController* PickEnemy() override;

  private:
    bool castleInAttackRange_ = false;
};

}  // namespace ramparion
