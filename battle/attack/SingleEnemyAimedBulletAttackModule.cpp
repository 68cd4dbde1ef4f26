/*
 * Fires at the one current enemy through a shooter built for one bullet per attack, which can be
 * swapped later.
 */
#include "battle/attack/SingleEnemyAimedBulletAttackModule.h"

#include "battle/BaseCharacterController.h"
#include "battle/attack/AimedShooterFactory.h"

namespace ramparion {

SingleEnemyAimedBulletAttackModule::SingleEnemyAimedBulletAttackModule(engine::GameObject* selfGoj)
    : SingleEnemyAttackModule(selfGoj),
      BulletShooter(AimedShooterFactory::PrimaryShooter(*selfGoj, 1)) {}

void SingleEnemyAimedBulletAttackModule::Attack() {
    // With no living target or no shooter set, the attack fires nothing.
    if (BaseCharacterController* enemy = Enemy.get(); enemy && BulletShooter)
        BulletShooter->Fire(*enemy);
}

void SingleEnemyAimedBulletAttackModule::DestroyBulletOP() {
    if (BulletShooter) BulletShooter->DestroyBulletOP(0);
}

}  // namespace ramparion
