#pragma once
// Multi-target ranged attack: one bullet per current target through a swappable shooter, with
// dangerous enemies picked first and free slots filled at random.
#include <cstdint>

#include "battle/attack/MultiEnemiesAttackModule.h"
#include "battle/bullets/BaseBulletShooter.h"

namespace ramparion {

class MultiEnemiesAimedBulletAttackModule : public MultiEnemiesAttackModule {
  public:
    // A shooter of maxEnemies bullets per attack from the object's RangedAttackData; throws when
    // the object has none.
    MultiEnemiesAimedBulletAttackModule(engine::GameObject* selfGoj, int32_t maxEnemies);

    void Attack() override;
    // Turns toward the first target.
    void FaceTarget() override;
    bool EnemyBeingAttacked(const BaseCharacterController* enemy) const override;
    bool CanAttackMoreEnemies() const override;
    void PickMoreEnemies(const EnemyList& enemiesInAttackRange) override;
    void PickDangerousEnemies(const EnemyList& dangerousEnemies,
                              const EnemyList& enemiesInAttackRange) override;

    void SwitchBulletShooter(BaseBulletShooterPtr shooter) { BulletShooter = std::move(shooter); }
    // Destroys the pooled bullets at once; the controller calls it when it goes away.
    void DestroyBulletOP();

    BaseBulletShooterPtr BulletShooter;

  protected:
    void FaceFirstTarget(engine::Transform* turned) const;
};

}  // namespace ramparion
