#pragma once
// An oriented box volume (the battlefield's ground, walls); sized by the object's lossy scale.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);
    ColliderShape WorldShape() const override;

  private:
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
