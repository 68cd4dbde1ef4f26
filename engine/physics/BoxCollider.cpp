/*
 * Turns the box's local size and centre into an oriented world volume, halving the scaled size
 * because the shape stores half extents.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    Vector3 half = Vector3::Scale(size_, t.lossyScale()) * 0.5f;
    return ColliderShape::Box(t.TransformPoint(center()), half, t.rotation());
}

}  // namespace engine
