#pragma once
// Melee blows that on a chance strike the monsters around the one hit.
#include "battle/skills/weapons/MeleeWeaponUpgradeSkill.h"

namespace ramparion {

class MountainFury : public InheritableMeleeWeaponUpgradeSkill<MountainFury> {
  public:
    using InheritableMeleeWeaponUpgradeSkill::InheritableMeleeWeaponUpgradeSkill;
    Define::MeleeWeapon MeleeWeapon() const override {
        return Define::MeleeWeapon::AoEOnChanceMeleeWeapon;
    }
};

}  // namespace ramparion
