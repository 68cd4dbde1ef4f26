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
    // A unit's body mostly sits on a root object: its local pose is its world pose, the same
    // sums without walking up the chain three times.
    const bool root = t.parent() == nullptr;
    const Vector3 s = root ? t.localScale() : t.lossyScale();
    const Quaternion q = root ? t.localRotation() : t.rotation();
    float r = radius_ * std::max(std::fabs(s.x), std::fabs(s.z));
    float h = height_ * std::fabs(s.y);
    float half = std::max(0.0f, h * 0.5f - r);
    Vector3 c =
        root ? q * Vector3::Scale(center(), s) + t.localPosition() : t.TransformPoint(center());
    Vector3 axis = q * Vector3::up();
    return ColliderShape::Capsule(c - axis * half, c + axis * half, r);
}

}  // namespace engine
