/*
 * Moves a bullet along its arc by elapsed time, one FlightStep per frame, and skips frames while
 * the game is paused. A flight ends through a counted contact, by dropping below height 0, or by
 * stalling; AlreadyHitSomething keeps the last two from starting the hit timers again after a
 * landing.
 */
#include "battle/bullets/BaseParabolaBulletMover.h"

#include "battle/bullets/MathParabola.h"
#include "data/config/Define/GameLayer.h"
#include "engine/core/Application.h"
#include "engine/physics/Collider.h"

namespace ramparion {

void BaseParabolaBulletMover::OnEnable() {
    BaseBulletMover::OnEnable();
    contVelocityOfZeroCount = 0;
}

void BaseParabolaBulletMover::Update() {
    const engine::Time& time = engine::Application::Current().time();
    if (time.timeScale() == 0) return;
    FlightStep(time.deltaTime());
}

void BaseParabolaBulletMover::FlightStep(float deltaTime) {
    if (!FlyingToTarget || deltaTime <= 0) return;
    engine::Transform* self = &transform();
    engine::Vector3 prev = self->position();
    FlyTimeTillNow += deltaTime;

    // A shot with no flight time arrives at once rather than dividing by zero.
    engine::Vector3 p = FlyTimeToTarget > 0
                            ? MathParabola::Parabola(FirePoint, AimPoint, FirePoint.y + HeightAdded,
                                                     FlyTimeTillNow / FlyTimeToTarget)
                            : AimPoint;
    // If the aim point is nearer than the next arc point, the step would pass it, so the bullet
    // stops there: with 0.3 left and a step of 0.5 it is set on AimPoint.
    if (engine::Vector3::Distance(prev, AimPoint) < engine::Vector3::Distance(prev, p))
        self->SetPosition(AimPoint);
    else
        self->SetPosition(p);

    engine::Vector3 now = self->position();
    Velocity = (now - prev) / deltaTime;
    // Below a speed of 0.1 the old heading stays, since a near-zero vector gives no direction to
    // face.
    if (Velocity.sqrMagnitude() >= 0.01f)
        self->SetRotation(engine::Quaternion::LookRotation(Velocity));

    if (now.y < 0) {
        FlyingToTarget = false;
        if (!AlreadyHitSomething) {
            HitGroundWithHead(now);
            StartHitTimers();
            AlreadyHitSomething = true;
        }
    }

    // A bullet resting on its aim point has no speed, so this ends shots that touched nothing. The
    // head is not told of a hit; only the timers start.
    if (Velocity.magnitude() < kStallSpeed) {
        if (++contVelocityOfZeroCount >= kStallFrames) {
            FlyingToTarget = false;
            if (!AlreadyHitSomething) {
                StartHitTimers();
                AlreadyHitSomething = true;
            }
        }
    } else {
        contVelocityOfZeroCount = 0;
    }
}

bool BaseParabolaBulletMover::HandleGroundContact(engine::Collider& other) {
    if (other.layer() != static_cast<int>(Define::GameLayer::Ground)) return false;
    HitGroundWithHead(transform().position());
    Landed();
    return true;
}

void BaseParabolaBulletMover::Landed() {
    StartHitTimers();
    FlyingToTarget = false;
    AlreadyHitSomething = true;
}

float BaseParabolaBulletMover::HeightForFlightTime() const {
    // With the defaults 0 and 0.3, a 0.5 s flight gives 0.15 and a 2 s flight 0.6; MaxHeightAdded
    // is the lift at 1 s, not a cap.
    return MinHeightAdded + (MaxHeightAdded - MinHeightAdded) * FlyTimeToTarget;
}

}  // namespace ramparion
