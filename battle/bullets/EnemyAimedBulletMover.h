#pragma once
// A bullet aimed at one enemy: it aims where the enemy will be after the flight time and counts
// only a contact with that enemy, passing through anything else in the way.
#include "battle/bullets/BaseParabolaBulletMover.h"

namespace ramparion {

class EnemyAimedBulletMover : public BaseParabolaBulletMover {
  public:
    float Speed() const override { return speed; }
    void FireInTheHole() override;
    void Init(BaseCharacterController& enemy) override;
    void Init(engine::Vector3 aimPoint) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Lift of a shot from `firePoint` to `aimPoint` taking `flyTime`: flat or dipping for short
    // shots from above, arcing with the flight time otherwise.
    static float AdjustedHeight(engine::Vector3 firePoint, engine::Vector3 aimPoint, float flyTime,
                                float minHeightAdded, float maxHeightAdded);
    // World point on the unit that bullets aim at: its hit point, else its own position.
    static engine::Vector3 HitPointOf(const BaseCharacterController& unit);

    float speed = 20;
    engine::Ref<BaseCharacterController> Enemy;
    engine::Vector3 EnemyHitPoint{};
};

}  // namespace ramparion
