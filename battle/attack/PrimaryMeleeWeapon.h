#pragma once
// The plain blow every melee unit starts with: one crit roll and the attacker's damage.
#include "battle/attack/BaseMeleeWeapon.h"

namespace ramparion {

class PrimaryMeleeWeapon : public BaseMeleeWeapon {
  public:
    using BaseMeleeWeapon::BaseMeleeWeapon;

    void Attack(BaseCharacterController& enemy) override;
};

}  // namespace ramparion
