#pragma once
// The rolling ball: rolls down the field towards its far target, striking every living monster it
// touches with damage and side effects, until it is released.
#include "battle/skills/areas/BaseTargetSelectController.h"
#include "engine/physics/ITriggerHandler.h"

namespace ramparion {

class RockieBallController : public BaseTargetSelectController, public engine::ITriggerHandler {
  public:
    static constexpr float kDefaultMoveSpeed = 9;

    void OnTriggerEnter(engine::Collider& other) override;

    float moveSpeed = kDefaultMoveSpeed;

  protected:
    void Update() override;
};

}  // namespace ramparion
