#pragma once
// The bow master's cast: for "Duration" seconds its bullets are lightning arrows that jump to
// the monsters around the one hit along a chain of beams.
#include <vector>

#include "battle/skills/BaseEffectWeaponUpgradeSkill.h"

namespace ramparion {

class LightningArrow : public BaseEffectWeaponUpgradeSkill {
  public:
    using BaseEffectWeaponUpgradeSkill::BaseEffectWeaponUpgradeSkill;

    // Always with a boss alive; otherwise when a random 1-5 of monsters are in range.
    bool CanCastNow() override;
    std::shared_ptr<EffectWeaponUpgrade> GenerateEffectWeaponUpgrade() override;
    // The owner alone.
    std::vector<BaseCharacterController*> FindTargets() override;
};

}  // namespace ramparion
