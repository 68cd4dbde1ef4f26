#pragma once
// Bullets that burn the monsters around the one hit.
#include "battle/skills/weapons/BulletHeadUpgradeSkill.h"

namespace ramparion {

class WildFire : public BulletHeadUpgradeSkill {
  public:
    using BulletHeadUpgradeSkill::BulletHeadUpgradeSkill;
    Define::BulletHead BulletHead() const override {
        return Define::BulletHead::AoEOnHitBulletHead;
    }
};

}  // namespace ramparion
