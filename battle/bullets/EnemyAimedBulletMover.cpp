/*
 * Turns one enemy into a fixed shot. Init stores the enemy and its hit point, and FireInTheHole
 * derives the aim point, flight time and arc height from them and marks the bullet as flying. The
 * aim is worked out once per shot and does not follow later turns of the enemy. Init must come
 * first, as FireInTheHole reads the stored hit point even when the enemy has gone since.
 */
#include "battle/bullets/EnemyAimedBulletMover.h"

#include <cmath>
#include <stdexcept>

#include "battle/BaseCharacterController.h"
#include "battle/CharacterCanBeAttackSerializeData.h"
#include "battle/MovementModule.h"
#include "battle/monsters/MonsterController.h"
#include "engine/physics/Collider.h"

namespace ramparion {

engine::Vector3 EnemyAimedBulletMover::HitPointOf(const BaseCharacterController& unit) {
    if (auto* data = unit.gameObject()->GetComponent<CharacterCanBeAttackSerializeData>())
        if (engine::GameObject* point = data->HitPoint.get()) return point->transform().position();
    return unit.transform().position();
}

void EnemyAimedBulletMover::Init(BaseCharacterController& enemy) {
    Enemy = &enemy;
    EnemyHitPoint = HitPointOf(enemy);
}

void EnemyAimedBulletMover::Init(engine::Vector3 /*aimPoint*/) {
    throw std::logic_error("The method or operation is not implemented.");
}

float EnemyAimedBulletMover::AdjustedHeight(engine::Vector3 firePoint, engine::Vector3 aimPoint,
                                            float flyTime, float minHeightAdded,
                                            float maxHeightAdded) {
    engine::Vector3 d = aimPoint - firePoint;
    float h = std::sqrt(d.x * d.x + d.z * d.z);
    if (firePoint.y >= aimPoint.y && h <= 6) {
        float dy = std::fabs(firePoint.y - aimPoint.y);
        // A drop of 1.2 over a level distance of 4 gives base -1, and the distance of 3 or more
        // adds 0.5, so the result is -0.5.
        float base = dy >= 1.5f ? -1.5f : dy >= 1 ? -1.0f : dy >= 0.5f ? -0.5f : 0.0f;
        return h >= 3 ? base + 0.5f : base;
    }
    // The time is not clamped: with a minimum of 1 and a maximum of 3, half a second gives 2, and
    // a flight over one second exceeds the maximum.
    return minHeightAdded + (maxHeightAdded - minHeightAdded) * flyTime;
}

void EnemyAimedBulletMover::FireInTheHole() {
    FirePoint = transform().position();
    engine::Vector3 v{};
    // Only units that walk report a velocity; the gone and the standing are aimed at directly.
    // A monster's is how far it really went, knockbacks included.
    if (BaseCharacterController* enemy = Enemy.get()) {
        if (auto* monster = dynamic_cast<MonsterController*>(enemy))
            v = monster->Velocity();
        else if (ramparion::MovementModule* movement = enemy->MovementModule())
            v = movement->Velocity();
    }
    // Timed to the hit point stored by Init, not to the led point: 10 units at speed 20 take 0.5
    // s, so a velocity of 2 moves the aim by 1.
    float t = engine::Vector3::Distance(EnemyHitPoint, FirePoint) / Speed();
    AimPoint = EnemyHitPoint + v * t;
    FlyTimeToTarget = t;
    HeightAdded =
        AdjustedHeight(FirePoint, AimPoint, FlyTimeToTarget, MinHeightAdded, MaxHeightAdded);
    FlyTimeTillNow = 0;
    FlyingToTarget = true;
}

void EnemyAimedBulletMover::OnTriggerEnter(engine::Collider& other) {
    if (AlreadyHitSomething) return;
    if (HandleGroundContact(other)) return;
    BaseCharacterController* enemy = Enemy.get();
    if (!enemy || other.gameObject() != enemy->gameObject()) return;
    HitEnemyWithHead(*enemy);
    Landed();
}

}  // namespace ramparion
