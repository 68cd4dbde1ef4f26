#pragma once
// Marks a subtree of static meshes to batch; our renderer draws shapes, so there is nothing to
// combine and the first frame only notes that it ran.
#include "engine/core/Component.h"

namespace ramparion {

class MeshCombine : public engine::Component {
  public:
    bool Combined() const { return combined_; }

  protected:
    void Start() override { combined_ = true; }

  private:
    bool combined_ = false;
};

}  // namespace ramparion
