/*
 * Turns the unit itself toward its current enemy, and leaves it as it is when either of them is
 * gone.
 */
#include "battle/attack/SingleEnemyAttackModule.h"

#include "battle/BaseCharacterController.h"

namespace ramparion {

void SingleEnemyAttackModule::FaceTarget() {
    BaseCharacterController* enemy = Enemy.get();
    engine::Transform* self = SelfTransform();
    if (!enemy || !self) return;
    TurnToward(*self, enemy->transform().position());
}

}  // namespace ramparion
