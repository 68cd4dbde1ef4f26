#pragma once
// A weapon-upgrade skill that is cast: each cast puts a timed copy of its upgrade on every
// target as a skill effect, which the target's effect manager takes off when it expires.
#include <vector>

#include "battle/skills/BaseWeaponUpgradeSkill.h"
#include "battle/skills/EffectWeaponUpgrade.h"

namespace ramparion {

class BaseEffectWeaponUpgradeSkill : public BaseWeaponUpgradeSkill {
  public:
    using BaseWeaponUpgradeSkill::BaseWeaponUpgradeSkill;

    // A cast while the upgrade is on keeps the running one and moves its end to the new expiry.
    void Use() override;
    virtual std::shared_ptr<EffectWeaponUpgrade> GenerateEffectWeaponUpgrade() = 0;
    virtual std::vector<BaseCharacterController*> FindTargets() = 0;
};

}  // namespace ramparion
