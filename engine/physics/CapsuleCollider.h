#pragma once
// A capsule standing along the object's y axis: the body volume of walking units. Its height
// follows the y scale and its radius the larger of the x and z scales.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    // Total height, caps included; a height below twice the radius makes a sphere.
    float height() const { return height_; }
    void SetHeight(float height);
    ColliderShape WorldShape() const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
