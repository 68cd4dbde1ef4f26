#pragma once
// Bullets whose damage partly heals the castle.
#include "battle/skills/weapons/BulletHeadUpgradeSkill.h"

namespace ramparion {

class HPStealBullet : public BulletHeadUpgradeSkill {
  public:
    using BulletHeadUpgradeSkill::BulletHeadUpgradeSkill;
    Define::BulletHead BulletHead() const override { return Define::BulletHead::HPStealBulletHead; }
};

}  // namespace ramparion
