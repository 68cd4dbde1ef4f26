#pragma once
// Melee blows that on a chance stun the monster hit; its owner summons nothing, so it is
// never copied.
#include "battle/skills/weapons/MeleeWeaponUpgradeSkill.h"

namespace ramparion {

class Syncope : public MeleeWeaponUpgradeSkill {
  public:
    using MeleeWeaponUpgradeSkill::MeleeWeaponUpgradeSkill;
    Define::MeleeWeapon MeleeWeapon() const override {
        return Define::MeleeWeapon::SkillMeleeWeapon;
    }
    bool CanBeInherited() const override { return false; }
};

}  // namespace ramparion
