#pragma once
// A sphere volume; its radius grows with the largest axis of the object's lossy scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    ColliderShape WorldShape() const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
