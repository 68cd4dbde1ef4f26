#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

ColliderShape CapsuleCollider::WorldShape() const {
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    float r = radius_ * std::max(std::fabs(s.x), std::fabs(s.z));
    float h = height_ * std::fabs(s.y);
    float half = std::max(0.0f, h * 0.5f - r);
    Vector3 c = t.TransformPoint(center());
    Vector3 axis = t.rotation() * Vector3::up();
    return ColliderShape::Capsule(c - axis * half, c + axis * half, r);
}

}  // namespace engine
