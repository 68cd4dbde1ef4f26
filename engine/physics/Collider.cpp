#include "engine/physics/Collider.h"

#include "engine/core/Application.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
}

int Collider::layer() const {
    return gameObject()->layer();
}

void Collider::OnEnable() {
    Application::Current().Service<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Unregister(*this);
}

}  // namespace engine
