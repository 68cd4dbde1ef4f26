/*
 * Keeps a collider's world shape and handler list cached, and ties its membership of the physics
 * world to being enabled. A size or centre change marks the shape stale, and the next
 * CachedWorldShape call rebuilds it through the subclass's WorldShape.
 */
#include "engine/physics/Collider.h"

#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (world_) world_->MarkChanged();
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // The stale mark also skips the bitwise comparison, so the next rebuild renews movedStamp_
    // even if the volume comes out equal.
    shapeStamp_ = kStale;
    if (world_) world_->MarkChanged();
}

int Collider::layer() const {
    return gameObject()->layer();
}

const ColliderShape& Collider::CachedWorldShape() const {
    const Transform& t = transform();
    if (shapeStamp_ == kStale || t.ChangedSince(shapeStamp_)) {
        const ColliderShape shape = WorldShape();
        const int layer = gameObject()->layer();
        // Bit for bit: a pose that changed without moving the volume (a turn about the volume's
        // own centre, a value set to what it was) decides no pair anew.
        const bool same = shapeStamp_ != kStale && layer == shapeLayer_ &&
                          std::memcmp(&shape, &shape_, sizeof shape) == 0 &&
                          !t.ParentChangedSince(shapeStamp_);
        shape_ = shape;
        shapeLayer_ = layer;
        shapeStamp_ = Transform::LastChangeStamp();
        // PhysicsWorld compares this stamp with that of its last pass to choose the pairs to test
        // again, so it must not advance for an unchanged volume.
        if (!same) movedStamp_ = shapeStamp_;
    }
    return shape_;
}

const std::vector<Collider::Handler>& Collider::Handlers() {
    GameObject* go = gameObject();
    if (handlersVersion_ != go->componentsVersion()) {
        handlers_.clear();
        for (const auto& comp : go->components())
            if (auto* h = dynamic_cast<ITriggerHandler*>(comp.get()))
                handlers_.push_back({comp.get(), h});
        handlersVersion_ = go->componentsVersion();
    }
    return handlers_;
}

void Collider::OnEnable() {
    Application::Current().Service<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
    // The world clears world_ when it is destroyed, so disabling after that does nothing.
    if (world_) world_->Unregister(*this);
}

}  // namespace engine
