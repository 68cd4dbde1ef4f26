#pragma once
// The builder's heal of the castle, cast automatically once the castle is hurt past the heal.
#include <vector>

#include "battle/skills/boosts/FixedIdSkill.h"
#include "battle/skills/recovery/BaseHPRecoverSkill.h"

namespace ramparion {

class CastleHealing
    : public FixedIdSkill<BaseHPRecoverSkill, Define::CharacterSkill::Builder_CastleHealing_43> {
  public:
    using FixedIdSkill::FixedIdSkill;

    // The castle below the threshold; throws std::out_of_range without "HPRel".
    bool CanCastNow() override;
    // The castle alone.
    std::vector<BaseCharacterController*> FindTargets() override;
};

}  // namespace ramparion
