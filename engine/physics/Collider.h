#pragma once
// Base of the trigger volumes: a component that joins the physics world while it is enabled on an
// active object, sized by its object's lossy scale and filtered by its object's layer.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class PhysicsWorld;

class Collider : public Component {
  public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Offset of the volume in the object's local space.
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    int layer() const;
    // True while the physics world counts this collider (enabled, object active).
    bool registered() const { return world_ != nullptr; }

    // The volume in world space as the transform places it now.
    virtual ColliderShape WorldShape() const = 0;

    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    uint64_t registration_ = 0;  // changes on every join, so stale contacts are recognised
    Vector3 center_{};
    bool isTrigger_ = false;
};

}  // namespace engine
