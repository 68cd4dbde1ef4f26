#pragma once
// Bullets whose damage partly turns into battle gold.
#include "battle/skills/weapons/BulletHeadUpgradeSkill.h"

namespace ramparion {

class GoldStealBullet : public BulletHeadUpgradeSkill {
  public:
    using BulletHeadUpgradeSkill::BulletHeadUpgradeSkill;
    Define::BulletHead BulletHead() const override {
        return Define::BulletHead::GoldStealBulletHead;
    }
};

}  // namespace ramparion
