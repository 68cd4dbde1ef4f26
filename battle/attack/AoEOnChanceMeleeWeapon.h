#pragma once
// A melee blow that, on a chance, strikes everything around the target instead of the target
// alone; its side effects land on every unit it hits.
#include <cstdint>

#include "battle/attack/SkillMeleeWeapon.h"

namespace ramparion {

class AoEOnChanceMeleeWeapon : public SkillMeleeWeapon {
  public:
    // Throws when "AoERadius" is missing or "EnemyCount" is below 1.
    AoEOnChanceMeleeWeapon(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                           Define::Elemental attackerElemental, SkillMetas metas);

    void Attack(BaseCharacterController& enemy) override;

    float aoeRadius = 0;
    int32_t maxEnemies = 50;
};

}  // namespace ramparion
