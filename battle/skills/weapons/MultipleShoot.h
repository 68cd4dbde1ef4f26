#pragma once
// Shoots several targets at once with the skill's head: damage, and on a chance its side effects.
#include "battle/skills/weapons/BulletHeadUpgradeSkill.h"

namespace ramparion {

class MultipleShoot : public BulletHeadUpgradeSkill {
  public:
    using BulletHeadUpgradeSkill::BulletHeadUpgradeSkill;
    Define::BulletHead BulletHead() const override { return Define::BulletHead::SkillBulletHead; }
};

}  // namespace ramparion
