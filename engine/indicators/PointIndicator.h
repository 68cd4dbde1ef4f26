#pragma once
// An indicator that stands where the pointer meets the ground, following it every frame while
// shown: the disc of an area cast.
#include "engine/indicators/SpellIndicator.h"

namespace engine {

class PointIndicator : public SpellIndicator {
  public:
    void Update() override;

  protected:
    void OnShow() override;
    void FollowPointer();
};

}  // namespace engine
