#pragma once
// The disc a Circle skill is aimed with: it stands where the pointer meets the ground.
#include "engine/indicators/PointIndicator.h"

namespace ramparion {

class Point : public engine::PointIndicator {
  public:
    ScalingType Scaling() const override { return ScalingType::LengthAndHeight; }
};

}  // namespace ramparion
