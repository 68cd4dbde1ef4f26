#pragma once
// Melee blows whose damage on a chance partly heals the castle.
#include "battle/skills/weapons/MeleeWeaponUpgradeSkill.h"

namespace ramparion {

class HPStealMelee : public InheritableMeleeWeaponUpgradeSkill<HPStealMelee> {
  public:
    using InheritableMeleeWeaponUpgradeSkill::InheritableMeleeWeaponUpgradeSkill;
    Define::MeleeWeapon MeleeWeapon() const override {
        return Define::MeleeWeapon::HPStealMeleeWeapon;
    }
};

}  // namespace ramparion
