#pragma once
// Gives a walking fighter another melee weapon made from its own stats and the skill's metas;
// taking it off gives back the weapon it found.
#include "battle/attack/BaseMeleeWeapon.h"
#include "battle/skills/SkillValues.h"
#include "battle/skills/WeaponUpgrade.h"
#include "data/config/Define/MeleeWeapon.h"

namespace ramparion {

class MeleeWeaponUpgrade : public WeaponUpgrade {
  public:
    MeleeWeaponUpgrade(std::string key, SkillMetas metas, Define::MeleeWeapon weapon);

    // Only a walking fighter changes; any other unit is left alone.
    void Apply(BaseCharacterController& target) override;
    void Remove(BaseCharacterController& target) override;
    WeaponUpgradePtr Clone() const override;

    // One of the four kinds the melee skills name; throws std::invalid_argument for another.
    BaseMeleeWeaponPtr CreateMeleeWeapon(BaseCharacterController& owner) const;

    Define::MeleeWeapon MeleeWeapon;
    BaseMeleeWeaponPtr prevWeapon;
};

}  // namespace ramparion
