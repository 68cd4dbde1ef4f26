#pragma once
// Template data of a rocket: the explosion it leaves where it lands.
#include <memory>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"

namespace ramparion {

class RocketSerializeData : public engine::Component {
  public:
    std::shared_ptr<const engine::Prefab> PrfExplosion;
};

}  // namespace ramparion
