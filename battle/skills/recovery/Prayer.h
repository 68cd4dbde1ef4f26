#pragma once
// The cheerleader's prayer heals every living leader and summoned unit. Auto casting goes off
// at once for a leader near death or when every leader is hurt; otherwise when enough of the
// leaders and summoned units together are hurt (a number drawn from 3-5 at every test).
#include <vector>

#include "battle/skills/boosts/FixedIdSkill.h"
#include "battle/skills/recovery/BaseHPRecoverSkill.h"

namespace ramparion {

class Prayer : public FixedIdSkill<BaseHPRecoverSkill, Define::CharacterSkill::Cheerme_Prayer_130> {
  public:
    // A leader under this share of its full HP calls for the prayer on its own.
    static constexpr float kNearDeathPercent = 20;

    using FixedIdSkill::FixedIdSkill;

    // Throws std::out_of_range without "HPRel".
    bool CanCastNow() override;
    // The test above is the whole reason to cast: no random wait.
    bool ShouldRandomlyWaitNow() override { return false; }
    // Living leaders, then living summoned units.
    std::vector<BaseCharacterController*> FindTargets() override;

    static bool HPIsBelow(const BaseCharacterController* character, float percent);
};

}  // namespace ramparion
