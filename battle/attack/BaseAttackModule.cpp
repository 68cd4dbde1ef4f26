/*
 * Holds the attacking object and its controller for the attack modules and gives them a shared,
 * gradual turn toward a target.
 */
#include "battle/attack/BaseAttackModule.h"

#include "battle/BaseCharacterController.h"
#include "engine/core/Application.h"

namespace ramparion {

BaseAttackModule::BaseAttackModule(engine::GameObject* selfGoj)
    : selfGoj_(selfGoj),
      owner_(selfGoj ? selfGoj->GetComponent<BaseCharacterController>() : nullptr) {}

engine::Transform* BaseAttackModule::SelfTransform() const {
    engine::GameObject* self = selfGoj_.get();
    return self ? &self->transform() : nullptr;
}

// With the height difference zeroed the object turns without tilting. Each call covers a fraction
// of the remaining angle, so the turn slows as it closes in: a 0.02 s frame gives 0.02 * 5 = 0.1,
// a tenth of it.
void BaseAttackModule::TurnToward(engine::Transform& turned, engine::Vector3 target) {
    engine::Vector3 from = turned.position();
    engine::Vector3 direction{target.x - from.x, 0, target.z - from.z};
    float factor = engine::Application::Current().time().deltaTime() * 5;
    turned.SetRotation(engine::Quaternion::Slerp(
        turned.rotation(), engine::Quaternion::LookRotation(direction), factor));
}

}  // namespace ramparion
