#pragma once
// Base of the trigger volumes: a component that joins the physics world while it is enabled on an
// active object, sized by its object's lossy scale and filtered by its object's layer.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class ITriggerHandler;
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
    // The same, worked out again only when the pose (of this object or one above) or the size
    // changed since it last was.
    const ColliderShape& CachedWorldShape() const;

    void OnEnable() final;
    void OnDisable() final;

  protected:
    // Subclasses call it when their size changes.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    struct Handler {
        Component* component;
        ITriggerHandler* handler;
    };
    // The object's components that hear of contacts, found again when its list changed.
    const std::vector<Handler>& Handlers();

    static constexpr uint64_t kStale = ~0ull;
    PhysicsWorld* world_ = nullptr;
    uint64_t registration_ = 0;  // changes on every join, so stale contacts are recognised
    uint32_t slot_ = 0;          // place in the world's registration order
    Vector3 center_{};
    bool isTrigger_ = false;
    mutable ColliderShape shape_;
    mutable uint64_t shapeStamp_ = kStale;  // transform stamp the shape was worked out at
    // Stamp at which the volume, the layer or the hierarchy above last differed from what it
    // was: a unit that only turns on the spot leaves its spheres' pairs as they were.
    mutable uint64_t movedStamp_ = 0;
    mutable int shapeLayer_ = 0;
    std::vector<Handler> handlers_;
    uint64_t handlersVersion_ = ~0ull;
};

}  // namespace engine
