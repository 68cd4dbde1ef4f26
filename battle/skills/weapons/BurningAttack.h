#pragma once
// Bullets whose critical hits explode on the monsters around.
#include "battle/skills/weapons/BulletHeadUpgradeSkill.h"

namespace ramparion {

class BurningAttack : public BulletHeadUpgradeSkill {
  public:
    using BulletHeadUpgradeSkill::BulletHeadUpgradeSkill;
    Define::BulletHead BulletHead() const override {
        return Define::BulletHead::AoEOnCritBulletHead;
    }
};

}  // namespace ramparion
