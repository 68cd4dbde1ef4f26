#pragma once
// A tower's multi-target attack: only the tower's head turns toward the target.
#include "battle/attack/MultiEnemiesAimedBulletAttackModule.h"

namespace ramparion {

class MultiEnemiesAimedBulletAttackModuleForTower : public MultiEnemiesAimedBulletAttackModule {
  public:
    // The head comes from the object's TowerRangedAttackData; throws when it has none.
    MultiEnemiesAimedBulletAttackModuleForTower(engine::GameObject* selfGoj, int32_t maxTargets);

    void FaceTarget() override;

    engine::Ref<engine::GameObject> towerHead;
};

}  // namespace ramparion
