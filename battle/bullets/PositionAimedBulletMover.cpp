/*
 * Flies to the point given to Init and hits the first character on the Monster layer that it
 * touches on the way. Init must run before FireInTheHole, which computes the flight from AimPoint.
 */
#include "battle/bullets/PositionAimedBulletMover.h"

#include <stdexcept>

#include "battle/BaseCharacterController.h"
#include "data/config/Define/GameLayer.h"
#include "engine/physics/Collider.h"

namespace ramparion {

void PositionAimedBulletMover::Init(BaseCharacterController& /*enemy*/) {
    throw std::logic_error("The method or operation is not implemented.");
}

void PositionAimedBulletMover::FireInTheHole() {
    FirePoint = transform().position();
    float t = engine::Vector3::Distance(AimPoint, FirePoint) / Speed();
    FlyTimeToTarget = t;
    // A distance of 30 at speed 20 takes 1.5 s; with heights 1 and 2 the lift is 2.5, beyond the
    // maximum, as the time is not clamped.
    HeightAdded = MinHeightAdded + t * (MaxHeightAdded - MinHeightAdded);
    FlyTimeTillNow = 0;
    FlyingToTarget = true;
}

void PositionAimedBulletMover::OnTriggerEnter(engine::Collider& other) {
    if (AlreadyHitSomething) return;
    if (HandleGroundContact(other)) return;
    if (other.layer() != static_cast<int>(Define::GameLayer::Monster)) return;
    auto* character = other.gameObject()->GetComponent<BaseCharacterController>();
    if (!character) return;
    HitEnemyWithHead(*character);
    Landed();
}

}  // namespace ramparion
