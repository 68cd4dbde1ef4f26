#pragma once
// The light spear's motion: straight along its forward direction at a fixed speed.
#include "engine/core/Component.h"

namespace ramparion {

class LightSpearFlight : public engine::Component {
  public:
    static constexpr float kSpeed = 16.0f;
    float speed = kSpeed;

  protected:
    void Update() override;
};

}  // namespace ramparion
