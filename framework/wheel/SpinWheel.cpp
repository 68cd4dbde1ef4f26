/*
 * Turns a slot index into a stopping angle and animates the wheel to it. SetResultOfSpin belongs
 * before StartSpinWheel, since a spin aims at whatever itemNumber holds at that moment. The
 * routine clears the spinning flag before it raises OnSpinCompleted, so a listener can already ask
 * for the next spin.
 */
#include "framework/wheel/SpinWheel.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace ramparion {

void SpinWheel::Start() {
    // A spin may already be under way from the wheel's first frame.
    if (!prepared_) Prepare();
}

void SpinWheel::Prepare() {
    prepared_ = true;
    spinning = false;
    const int32_t slots = static_cast<int32_t>(prize.size());
    // Integer division on purpose: seven slots turn 51 degrees each.
    anglePerItem = slots > 0 ? static_cast<float>(360 / slots) : 0.0f;
}

int32_t SpinWheel::SetResultOfSpin() {
    itemNumber = engine::Random::Default().Range(0, static_cast<int32_t>(prize.size()));
    return itemNumber;
}

void SpinWheel::StartSpinWheel() {
    if (spinning) return;
    // A spin asked for in the wheel's first frame, before Start.
    if (!prepared_) Prepare();
    // The upper end is exclusive, so this is 4 or 5. It serves both as seconds and as whole turns,
    // which keeps the average near one turn a second.
    const int32_t duration = engine::Random::Default().Range(4, 6);
    randomTime = duration;
    // With eight slots of 45 degrees, slot 3 and 4 turns, this is -1440 - 45 x 5 = -1665, the same
    // heading as 135 = 3 x 45.
    const float target =
        -360.0f * static_cast<float>(duration) -
        anglePerItem * static_cast<float>(static_cast<int32_t>(prize.size()) - itemNumber);
    StartRoutine(SpinRt(duration, target));
}

engine::Routine SpinWheel::SpinRt(int32_t duration, float targetAngle) {
    spinning = true;
    const float current = CurrentWheelAngle();
    // The current heading written one turn back, so that travel + start is targetAngle from any
    // position: at 90, start is -270, travel is -1395 and the sum is -1665.
    const float start = -(360.0f - current);
    const float travel = targetAngle + (360.0f - current);
    // Without curves the wheel turns at constant speed. The pointer refers into animationCurves
    // across frames, so the list must stay unchanged until the spin ends.
    const engine::TweenCurve* curve = nullptr;
    if (!animationCurves.empty()) {
        const int32_t pick =
            engine::Random::Default().Range(0, static_cast<int32_t>(animationCurves.size()));
        curve = &animationCurves[static_cast<size_t>(pick)];
    }
    const float total = static_cast<float>(duration);
    double elapsed = 0;
    while (elapsed < total) {
        const float fraction = static_cast<float>(elapsed / total);
        SetAngle(travel * (curve ? curve->Evaluate(fraction) : fraction) + start);
        elapsed += engine::Application::Current().time().deltaTime();
        co_await engine::WaitForEndOfFrame();
    }
    // The loop ends without having set fraction 1, so the final angle is applied here.
    SetAngle(travel + start);
    spinning = false;
    OnSpinCompleted.Invoke();
}

void SpinWheel::SetAngle(float degrees) {
    angle_ = degrees;
    if (spin) spin->transform().SetLocalEulerAngles({0, 0, degrees});
}

float SpinWheel::CurrentWheelAngle() const {
    return spin ? spin->transform().localEulerAngles().z : 0.0f;
}

}  // namespace ramparion
