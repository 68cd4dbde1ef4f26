/*
 * Generates the effects once per cast and puts a separate copy of each on every target that has an
 * effect manager; null targets are skipped.
 */
#include "battle/skills/boosts/BaseEffectAttributeBoostSkill.h"

#include "battle/BaseCharacterController.h"

namespace ramparion {

void BaseEffectAttributeBoostSkill::Use() {
    std::vector<BaseSkillEffectPtr> effects = GenerateEffectAttributeBoosts();
    for (BaseCharacterController* target : FindTargets()) {
        if (!target) continue;
        for (const BaseSkillEffectPtr& effect : effects) {
            // SetTarget ties an effect to one target, so each target needs its own clone.
            auto clone = std::dynamic_pointer_cast<BaseSkillEffect>(effect->Clone());
            clone->SetTarget(target);
            if (ramparion::SkillEffectManager* manager = target->SkillEffectManager())
                manager->AddEffect(clone, false);
        }
    }
}

}  // namespace ramparion
