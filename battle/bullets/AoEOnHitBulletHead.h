#pragma once
// A head that strikes the area around every enemy it hits, with the crit rolled on that enemy.
#include "battle/bullets/BaseAoEBulletHead.h"

namespace ramparion {

class AoEOnHitBulletHead : public BaseAoEBulletHead {
  public:
    using BaseAoEBulletHead::BaseAoEBulletHead;

    void HitEnemy(BaseCharacterController& hitEnemy) override;
};

}  // namespace ramparion
