#pragma once
// The falling meteor: one timed area strike, then the owner's lava circle cast at its point.
#include "battle/skills/areas/BaseTargetSelectController.h"

namespace ramparion {

class MeteorController : public BaseTargetSelectController {
  public:
    // Casts the owner's LavaCircle at the strike point; nothing when the owner lacks it.
    void CastAddonSkill() override;
};

}  // namespace ramparion
