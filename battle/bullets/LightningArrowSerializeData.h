#pragma once
// Template data of a lightning arrow: the beam it links struck monsters with.
#include <memory>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"

namespace ramparion {

class LightningArrowSerializeData : public engine::Component {
  public:
    std::shared_ptr<const engine::Prefab> PrfLightingBeamCtrl;
};

}  // namespace ramparion
