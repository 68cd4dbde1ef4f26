#pragma once
// The plain bullet head: one crit roll and the attacker's damage on the enemy hit.
#include "battle/bullets/BaseBulletHead.h"

namespace ramparion {

class PrimaryBulletHead : public BaseBulletHead {
  public:
    using BaseBulletHead::BaseBulletHead;

    void HitGround(engine::Vector3 /*hitPosition*/) override {}
    void HitEnemy(BaseCharacterController& hitEnemy) override;
};

}  // namespace ramparion
