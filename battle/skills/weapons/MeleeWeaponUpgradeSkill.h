#pragma once
// A passive skill that gives its walking owner its melee weapon for every battle; units the
// owner summons receive copies of it.
#include <vector>

#include "battle/BaseCharacterController.h"
#include "battle/skills/BasePassiveWeaponUpgradeSkill.h"
#include "data/config/Define/MeleeWeapon.h"

namespace ramparion {

class MeleeWeaponUpgradeSkill : public BasePassiveWeaponUpgradeSkill {
  public:
    using BasePassiveWeaponUpgradeSkill::BasePassiveWeaponUpgradeSkill;

    virtual Define::MeleeWeapon MeleeWeapon() const { return Define::MeleeWeapon::None; }
    bool CanBeInherited() const override { return true; }
    PassiveWeaponUpgradePtr GeneratePassiveWeaponUpgrade() override;
    // The owner alone.
    std::vector<BaseCharacterController*> FindTargets() override;
};

// The members that are copied for summoned units: same class, id and owner, a copy of the
// add-on list.
template <class Skill>
class InheritableMeleeWeaponUpgradeSkill : public MeleeWeaponUpgradeSkill {
  public:
    using MeleeWeaponUpgradeSkill::MeleeWeaponUpgradeSkill;

    std::shared_ptr<BaseSkillController> Clone() const override {
        auto copy = std::make_shared<Skill>(Owner.get(), SkillId);
        copy->Addons = Addons;
        return copy;
    }
};

}  // namespace ramparion
