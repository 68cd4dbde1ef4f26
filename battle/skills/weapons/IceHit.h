#pragma once
// Bullets that on a chance put the skill's chill on the monster hit.
#include "battle/skills/weapons/BulletHeadUpgradeSkill.h"

namespace ramparion {

class IceHit : public BulletHeadUpgradeSkill {
  public:
    using BulletHeadUpgradeSkill::BulletHeadUpgradeSkill;
    Define::BulletHead BulletHead() const override { return Define::BulletHead::SkillBulletHead; }
};

}  // namespace ramparion
