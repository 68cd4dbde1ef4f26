#pragma once
// The arc bullets fly on: a straight line from start to end lifted by a parabola of given height.
#include "engine/core/Math.h"

namespace ramparion {

class MathParabola {
  public:
    // The straight part stops at the ends (t clamped); the lift keeps t as given, so it goes
    // below the line past t = 1.
    static engine::Vector3 Parabola(engine::Vector3 start, engine::Vector3 end, float height,
                                    float t) {
        engine::Vector3 p = engine::Vector3::Lerp(start, end, t);
        p.y += 4 * height * t * (1 - t);
        return p;
    }
};

}  // namespace ramparion
