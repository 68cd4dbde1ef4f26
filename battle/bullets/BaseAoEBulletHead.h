#pragma once
// Base of the heads that strike an area: its radius and the most targets one strike takes.
#include <cstdint>
#include <vector>

#include "battle/bullets/SkillBulletHead.h"

namespace ramparion {

class BaseAoEBulletHead : public SkillBulletHead {
  public:
    // Throws when "AoERadius" is missing or "EnemyCount" is below 1.
    BaseAoEBulletHead(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                      Define::Elemental attackerElemental, SkillMetas metas);

    // hitEnemy (when given) first, then live monsters around the position, each taking the one
    // crit result and the side effects. Returns the targets hit.
    std::vector<BaseCharacterController*> AttackAoE(engine::Vector3 position,
                                                    BaseCharacterController* hitEnemy, bool isCrit);

    float AoERadius = 0;
    int32_t MaxEnemies = 50;
};

}  // namespace ramparion
