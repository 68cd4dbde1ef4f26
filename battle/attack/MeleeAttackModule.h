#pragma once
// Single-target melee attack through a swappable weapon; starts with the plain weapon.
#include <memory>

#include "battle/attack/BaseMeleeWeapon.h"
#include "battle/attack/SingleEnemyAttackModule.h"
#include "battle/skills/SkillValues.h"

namespace ramparion {

class MeleeAttackModule : public SingleEnemyAttackModule {
  public:
    explicit MeleeAttackModule(engine::GameObject* selfGoj);

    void Attack() override;

    // Weapon-upgrade skills keep the weapon they replace and switch it back on removal.
    void SwitchWeapon(BaseMeleeWeaponPtr weapon) { Weapon = std::move(weapon); }
    // A copy; the current weapon keeps its own metas.
    void SetWeaponMetas(const SkillMetas& metas) { WeaponMetas = metas; }

    BaseMeleeWeaponPtr Weapon;
    SkillMetas WeaponMetas;
};

}  // namespace ramparion
