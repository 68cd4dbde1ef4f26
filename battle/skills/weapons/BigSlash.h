#pragma once
// Melee blows that on a chance slash the monsters around the one hit.
#include "battle/skills/weapons/MeleeWeaponUpgradeSkill.h"

namespace ramparion {

class BigSlash : public InheritableMeleeWeaponUpgradeSkill<BigSlash> {
  public:
    using InheritableMeleeWeaponUpgradeSkill::InheritableMeleeWeaponUpgradeSkill;
    Define::MeleeWeapon MeleeWeapon() const override {
        return Define::MeleeWeapon::AoEOnChanceMeleeWeapon;
    }
};

}  // namespace ramparion
