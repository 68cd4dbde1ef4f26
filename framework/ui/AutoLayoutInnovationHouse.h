#pragma once
// Layout helper of the innovation-house screen; all of its work is done when the layout is made.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ramparion {

class AutoLayoutInnovationHouse : public engine::Component {
  public:
    std::string row;
    std::string rowSpacing;
    // Address of the feature template.
    std::string prfFeature;
    engine::Ref<engine::GameObject> content;
};

}  // namespace ramparion
