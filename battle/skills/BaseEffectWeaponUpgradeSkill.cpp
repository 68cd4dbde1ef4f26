/*
 * Builds one upgrade effect per cast and gives each target with an effect manager its own clone.
 */
#include "battle/skills/BaseEffectWeaponUpgradeSkill.h"

#include "battle/BaseCharacterController.h"

namespace ramparion {

void BaseEffectWeaponUpgradeSkill::Use() {
    std::shared_ptr<EffectWeaponUpgrade> effect = GenerateEffectWeaponUpgrade();
    for (BaseCharacterController* target : FindTargets()) {
        if (!target || !target->SkillEffectManager()) continue;
        auto copy = std::static_pointer_cast<EffectWeaponUpgrade>(effect->Clone());
        // A clone has no target yet, so it is set before the manager receives it.
        copy->SetTarget(target);
        target->SkillEffectManager()->AddEffect(copy, false);
    }
}

}  // namespace ramparion
