#pragma once
// The lava circle: no damage of its own; a living monster that steps in takes the side effects.
#include "battle/skills/areas/BaseTargetSelectController.h"
#include "engine/physics/ITriggerHandler.h"

namespace ramparion {

class LavaCircleController : public BaseTargetSelectController, public engine::ITriggerHandler {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace ramparion
