#pragma once
// Cannon balls that explode on the monsters around the one hit.
#include "battle/skills/weapons/BulletHeadUpgradeSkill.h"

namespace ramparion {

class JoyBomb : public BulletHeadUpgradeSkill {
  public:
    using BulletHeadUpgradeSkill::BulletHeadUpgradeSkill;
    Define::BulletHead BulletHead() const override {
        return Define::BulletHead::AoEOnHitBulletHead;
    }
};

}  // namespace ramparion
