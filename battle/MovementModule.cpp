/*
 * Moves a unit in steps: pick the target, turn, advance or snap, clamp to the borders, then
 * measure the velocity. A followed Enemy takes precedence over Destination, so the castle setters
 * show effect only while Enemy is empty.
 */
#include "battle/MovementModule.h"

#include "battle/BaseCharacterController.h"
#include "engine/core/Application.h"

namespace ramparion {

engine::Transform* MovementModule::SelfTransform() const {
    engine::GameObject* self = self_.get();
    return self ? &self->transform() : nullptr;
}

void MovementModule::MoveStep() {
    MoveStep(engine::Application::Current().time().deltaTime());
}

void MovementModule::MoveStep(float deltaTime) {
    engine::Transform* t = SelfTransform();
    if (!t) return;
    engine::Vector3 target = Destination;
    if (BaseCharacterController* enemy = Enemy.get()) target = enemy->transform().position();
    engine::Vector3 position = t->position();
    // Reset before the early return, so a unit already at its target reports no speed.
    velocity_ = engine::Vector3::zero();
    if (position == target) return;

    engine::Vector3 offset = target - position;
    t->SetRotation(engine::Quaternion::Slerp(
        t->rotation(), engine::Quaternion::LookRotation(offset), deltaTime * 10));
    // Snaps once within about 0.22 units (the square root of 0.05), which ends the approach
    // exactly on the target.
    if (offset.sqrMagnitude() < 0.05f) {
        t->SetPosition(target);
    } else {
        float length = offset.magnitude();
        engine::Vector3 direction = length > 1e-5f ? offset / length : engine::Vector3::zero();
        t->SetPosition(position + direction * MoveSpeed * deltaTime);
    }
    // Clamped before the velocity is taken, so a unit held at a border reports the distance it
    // really covered.
    CorrectPositionByBorders();
    if (deltaTime > 0) velocity_ = (t->position() - position) / deltaTime;
}

void MovementModule::SetMoveBorders(const std::vector<std::pair<MoveDirection, float>>& limits) {
    // Merges into the existing borders: a listed direction is overwritten, the others stay until
    // ClearMoveBorders.
    for (const auto& [direction, value] : limits) moveBorders[direction] = value;
}

void MovementModule::CorrectPositionByBorders() {
    engine::Transform* t = SelfTransform();
    if (!t) return;
    engine::Vector3 p = t->position();
    // A direction without an entry is unbounded. With Left at 3, a z of 2.5 becomes 3.
    auto limit = [&](MoveDirection d, float& coordinate, bool below) {
        auto it = moveBorders.find(d);
        if (it == moveBorders.end()) return;
        if (below ? coordinate < it->second : coordinate > it->second) coordinate = it->second;
    };
    limit(MoveDirection::Left, p.z, true);
    limit(MoveDirection::Right, p.z, false);
    limit(MoveDirection::Far, p.x, true);
    limit(MoveDirection::Near, p.x, false);
    if (!(p == t->position())) t->SetPosition(p);
}

void MovementModule::SetMoveToCastle() {
    if (engine::Transform* t = SelfTransform()) {
        engine::Vector3 p = t->position();
        // Keeps x and y as they are at this call, so the path runs straight along z: from (2, 0,
        // 50) to (2, 0, 30).
        Destination = {p.x, p.y, 30};
    }
}

void MovementModule::SetMoveAwayCastle() {
    if (engine::Transform* t = SelfTransform()) {
        engine::Vector3 p = t->position();
        Destination = {p.x, p.y, 60};
    }
}

}  // namespace ramparion
