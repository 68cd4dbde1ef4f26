#pragma once
// A weapon-upgrade skill put on its targets for every battle by the skill module; never cast.
#include <vector>

#include "battle/skills/BaseWeaponUpgradeSkill.h"
#include "battle/skills/PassiveWeaponUpgrade.h"

namespace ramparion {

class BasePassiveWeaponUpgradeSkill : public BaseWeaponUpgradeSkill {
  public:
    using BaseWeaponUpgradeSkill::BaseWeaponUpgradeSkill;

    void Use() override {}
    virtual PassiveWeaponUpgradePtr GeneratePassiveWeaponUpgrade() = 0;
    virtual std::vector<BaseCharacterController*> FindTargets() = 0;
};

}  // namespace ramparion
