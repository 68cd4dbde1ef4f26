#pragma once
// Base of the cast heals: turns the skill's "HPRel" and "HPAbs" into heals and applies a copy of
// each to every target at once. The heals share one threshold for their auto cast: a unit is
// hurt enough when it has lost more than "HPRel" percent of its full HP.
#include <string>
#include <vector>

#include "battle/skills/BaseSkillController.h"
#include "battle/skills/recovery/HPRecover.h"

namespace ramparion {

class BaseHPRecoverSkill : public BaseSkillController {
  public:
    using BaseSkillController::BaseSkillController;

    // "HPRel" then "HPAbs": the order the heals are generated in.
    static const std::vector<std::string>& BoostAttributes();

    virtual std::vector<BaseCharacterController*> FindTargets() = 0;
    void Use() override;
    // From the metas fetched afresh, so every cast heals by the current values.
    std::vector<HPRecoverPtr> GenerateHPRecovers() const;

    // Reads "HPRel" once; throws std::out_of_range without it and stays unparsed.
    virtual void ParseSkillMetas();
    // HP below (100 - hpRel) percent of full HP; false for a unit without stats.
    bool IsBelowThreshold(const BaseCharacterController* unit) const;

    SkillMetas skillMetas;
    float hpRel = 0;
};

}  // namespace ramparion
