#pragma once
// A bullet aimed at a fixed point: the first monster it touches, or the ground, takes the hit.
#include "battle/bullets/BaseParabolaBulletMover.h"

namespace ramparion {

class PositionAimedBulletMover : public BaseParabolaBulletMover {
  public:
    float Speed() const override { return speed; }
    void FireInTheHole() override;
    void Init(BaseCharacterController& enemy) override;
    void Init(engine::Vector3 aimPoint) override { AimPoint = aimPoint; }
    void OnTriggerEnter(engine::Collider& other) override;

    float speed = 20;
};

}  // namespace ramparion
