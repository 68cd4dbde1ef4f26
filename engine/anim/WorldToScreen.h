#pragma once
// How effects are told where a world point lands on screen: the render side passes its camera's
// projection; false means the point is behind the camera or off the view.
#include <algorithm>
#include <functional>

#include "engine/core/Math.h"

namespace engine {

using WorldToScreen = std::function<bool(Vector3 world, Vector2& screen)>;

// Pixels covered by `worldSize` units at `at`, measured across the view; at least one pixel.
inline float ScreenSize(const WorldToScreen& project, Vector3 at, float worldSize) {
    Vector2 a, b;
    if (!project(at, a) || !project(at + Vector3{worldSize, 0, 0}, b)) return 1.0f;
    return std::max(1.0f, (b - a).magnitude());
}

}  // namespace engine
