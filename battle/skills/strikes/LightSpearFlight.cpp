/*
 * Moves the spear by frame time, so its speed does not depend on the frame rate.
 */
#include "battle/skills/strikes/LightSpearFlight.h"

#include "engine/core/Application.h"

namespace ramparion {

void LightSpearFlight::Update() {
    float dt = static_cast<float>(engine::Application::Current().time().deltaTime());
    transform().SetPosition(transform().position() + transform().forward() * (speed * dt));
}

}  // namespace ramparion
