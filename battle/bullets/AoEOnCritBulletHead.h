#pragma once
// A head that strikes an area only on a critical hit; otherwise a plain hit with side effects.
#include "battle/bullets/AoEOnHitBulletHead.h"

namespace ramparion {

class AoEOnCritBulletHead : public AoEOnHitBulletHead {
  public:
    using AoEOnHitBulletHead::AoEOnHitBulletHead;

    void HitEnemy(BaseCharacterController& hitEnemy) override;
};

}  // namespace ramparion
