#pragma once
// A passive skill that puts its bullet head (and its "BulletCount" when it has one) on its
// owner's bullets for every battle.
#include <vector>

#include "battle/skills/BasePassiveWeaponUpgradeSkill.h"
#include "data/config/Define/BulletHead.h"

namespace ramparion {

class BulletHeadUpgradeSkill : public BasePassiveWeaponUpgradeSkill {
  public:
    using BasePassiveWeaponUpgradeSkill::BasePassiveWeaponUpgradeSkill;

    virtual Define::BulletHead BulletHead() const { return Define::BulletHead::None; }
    PassiveWeaponUpgradePtr GeneratePassiveWeaponUpgrade() override;
    // The owner alone.
    std::vector<BaseCharacterController*> FindTargets() override;
};

}  // namespace ramparion
