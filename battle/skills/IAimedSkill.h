#pragma once
// A skill cast at a point the player picks (or auto battle chooses).
#include "engine/core/Math.h"

namespace ramparion {

class IAimedSkill {
  public:
    virtual ~IAimedSkill() = default;
    virtual void SetTargetPosition(engine::Vector3 position) = 0;
};

}  // namespace ramparion
