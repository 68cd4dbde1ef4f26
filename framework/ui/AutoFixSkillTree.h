#pragma once
// Layout helper of the skill tree screen; all of its work is done when the layout is made.
#include <string>

#include "engine/core/Component.h"

namespace ramparion {

class AutoFixSkillTree : public engine::Component {
  public:
    // Address of the skill-node template.
    std::string prfSkillNode;
};

}  // namespace ramparion
