#pragma once
// A half-line in world space, as cameras cast it through a screen point.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length

    constexpr Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    // Where the ray meets the horizontal plane y = planeY, if it does so ahead of its origin.
    std::optional<Vector3> IntersectGround(float planeY = 0.0f) const {
        if (std::fabs(direction.y) < 1e-6f) return std::nullopt;
        float t = (planeY - origin.y) / direction.y;
        if (t < 0) return std::nullopt;
        Vector3 p = GetPoint(t);
        p.y = planeY;
        return p;
    }
};

}  // namespace engine
