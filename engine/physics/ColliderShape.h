#pragma once
// A collider's volume in world space (a swept sphere or an oriented box) with the overlap tests
// the contact pass, the sphere queries and the particle triggers share.
#include "engine/core/Math.h"

namespace engine {

struct ColliderShape {
    enum class Kind { Sphere, Capsule, Box };

    Kind kind = Kind::Sphere;
    // Sphere and capsule: the segment a..b swept by `radius` (a == b for a sphere).
    Vector3 a{}, b{};
    float radius = 0;
    // Box: centre, half sizes along its own axes, and its rotation.
    Vector3 center{};
    Vector3 halfExtents{};
    Quaternion rotation{};
    // World bounds, for the broadphase.
    Vector3 min{}, max{};

    static ColliderShape Sphere(Vector3 center, float radius);
    static ColliderShape Capsule(Vector3 a, Vector3 b, float radius);
    static ColliderShape Box(Vector3 center, Vector3 halfExtents, Quaternion rotation);

    bool Overlaps(const ColliderShape& other) const;
    bool OverlapsSphere(Vector3 center, float radius) const;
    bool BoundsOverlap(const ColliderShape& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y &&
               max.y >= other.min.y && min.z <= other.max.z && max.z >= other.min.z;
    }
};

}  // namespace engine
