#pragma once
// Single-target ranged attack: one bullet at the current enemy through a swappable shooter.
#include "battle/attack/SingleEnemyAttackModule.h"
#include "battle/bullets/BaseBulletShooter.h"

namespace ramparion {

class SingleEnemyAimedBulletAttackModule : public SingleEnemyAttackModule {
  public:
    // Fires the bullet of the object's RangedAttackData from its fire point; throws when the
    // object has none.
    explicit SingleEnemyAimedBulletAttackModule(engine::GameObject* selfGoj);

    void Attack() override;

    void SwitchBulletShooter(BaseBulletShooterPtr shooter) { BulletShooter = std::move(shooter); }
    // Destroys the pooled bullets at once; the controller calls it when it goes away.
    void DestroyBulletOP();

    BaseBulletShooterPtr BulletShooter;
};

}  // namespace ramparion
