#pragma once
// Melee blows whose damage on a chance partly turns into battle gold.
#include "battle/skills/weapons/MeleeWeaponUpgradeSkill.h"

namespace ramparion {

class GoldStealMelee : public InheritableMeleeWeaponUpgradeSkill<GoldStealMelee> {
  public:
    using InheritableMeleeWeaponUpgradeSkill::InheritableMeleeWeaponUpgradeSkill;
    Define::MeleeWeapon MeleeWeapon() const override {
        return Define::MeleeWeapon::GoldStealMeleeWeapon;
    }
};

}  // namespace ramparion
