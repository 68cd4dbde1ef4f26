/*
 * Walks a worker back and forth between two waypoints as a small state machine driven by Update.
 * Reaching the far end starts the dig and hides the body; the dig animation's event turns the
 * worker round, and arriving back at the start raises OnBringResourceIntoStorage before the next
 * trip.
 */
#include "screens/town/Worker.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace ramparion::Gameplay::Building {

void Worker::Start() {
    animator = GetComponent<engine::Animator>();
    skinnedMeshRenderer = gameObject()->GetComponentInChildren<engine::ShapeRenderer>(true);
    currentState = State::Move;
    SetBool(ANIM_DIG, false);
    SetBool(ANIM_MOVE_TO_GOLD_MINE, false);
    GenWayPoint();
}

void Worker::GenWayPoint() {
    const engine::Vector3 start = transform().position();
    // Only z differs between the two points, so the worker walks a straight line along that axis.
    wayPostions = {start, engine::Vector3{start.x, start.y, kDigZ}};
}

void Worker::Update() {
    if (currentState != State::Move) return;
    // Index 2, one past the last waypoint, means the mine is reached. It is set back to 1, so
    // after the dig the return leg counts 1, 0, -1.
    if (forwardDirection && index == static_cast<int32_t>(wayPostions.size())) {
        currentState = State::Dig;
        SetBool(ANIM_DIG, true);
        ShowBody(false);
        index = static_cast<int32_t>(wayPostions.size()) - 1;
        return;
    }
    if (!forwardDirection && index == -1) {
        SetBool(ANIM_MOVE_TO_GOLD_MINE, true);
        forwardDirection = true;
        OnBringResourceIntoStorage.Invoke(resource);
        index = 0;
        return;
    }
    auto& t = transform();
    const engine::Vector3 target = wayPostions[static_cast<size_t>(index)];
    const engine::Vector3 toTarget = target - t.position();
    // The limit is a squared distance: 0.05 means about 0.22 units from the waypoint.
    if (toTarget.sqrMagnitude() <= kArriveSqrDistance) {
        index += forwardDirection ? 1 : -1;
        return;
    }
    const float dt = engine::Application::Current().time().unscaledDeltaTime();
    t.SetRotation(engine::Quaternion::Slerp(
        t.rotation(), engine::Quaternion::LookRotation(toTarget), kTurnRate * dt));
    t.SetPosition(t.position() + toTarget.normalized() * speed * dt);
}

// This is the way out of the Dig state; Update does nothing until the animation event arrives.
void Worker::AnimationEvent_OnDigCompleted() {
    currentState = State::Move;
    SetBool(ANIM_DIG, false);
    SetBool(ANIM_MOVE_TO_GOLD_MINE, false);
    forwardDirection = !forwardDirection;
    ShowBody(true);
}

bool Worker::OnAnimationEvent(std::string_view functionName) {
    if (functionName != kDigCompletedEvent) return false;
    AnimationEvent_OnDigCompleted();
    return true;
}

void Worker::SetBool(std::string_view name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void Worker::ShowBody(bool visible) {
    if (skinnedMeshRenderer) skinnedMeshRenderer->SetEnabled(visible);
}

}  // namespace ramparion::Gameplay::Building
