#pragma once
// Melee blows that on a chance freeze the monster hit.
#include "battle/skills/weapons/MeleeWeaponUpgradeSkill.h"

namespace ramparion {

class IceKnight : public InheritableMeleeWeaponUpgradeSkill<IceKnight> {
  public:
    using InheritableMeleeWeaponUpgradeSkill::InheritableMeleeWeaponUpgradeSkill;
    Define::MeleeWeapon MeleeWeapon() const override {
        return Define::MeleeWeapon::SkillMeleeWeapon;
    }
};

}  // namespace ramparion
