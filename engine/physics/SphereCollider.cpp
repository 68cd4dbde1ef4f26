/*
 * Holds a local radius and builds the world sphere from it and the transform on each request.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    // Absolute values let a mirrored axis of -2 scale the radius by 2.
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return ColliderShape::Sphere(t.TransformPoint(center()), radius_ * scale);
}

}  // namespace engine
