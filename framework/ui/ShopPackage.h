#pragma once
// Marks a package of the shop layout; it has no behaviour of its own.
#include "engine/core/Component.h"

namespace ramparion {

class ShopPackage : public engine::Component {
  protected:
    void Start() override {}
    void Update() override {}
};

}  // namespace ramparion
