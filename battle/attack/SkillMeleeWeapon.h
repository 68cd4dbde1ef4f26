#pragma once
// A skill's melee blow: the skill's damage percentage and, on a chance, its timed side effects.
#include <cstdint>
#include <vector>

#include "battle/attack/BaseMeleeWeapon.h"
#include "battle/skills/TimedEffectAttributeBoost.h"

namespace ramparion {

class SkillMeleeWeapon : public BaseMeleeWeapon {
  public:
    SkillMeleeWeapon(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                     Define::Elemental attackerElemental, SkillMetas metas);

    void Attack(BaseCharacterController& enemy) override;

    float DMGMultiX = 1;
    int32_t Chance = 100;
    std::vector<TimedEffectAttributeBoostPtr> SideEffects;
};

}  // namespace ramparion
