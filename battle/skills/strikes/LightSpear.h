#pragma once
// The spear thrower's cast: at the spell moment of its cast animation a spear of light flies out
// in front of it for half a second and strikes each monster it passes.
#include "battle/skills/BaseSkillController.h"
#include "battle/skills/strikes/SpellMomentStrike.h"
#include "battle/skills/strikes/StrikeRules.h"

namespace ramparion {

class LightSpear : public BaseSkillController {
  public:
    static constexpr float kSpearSeconds = 0.5f;
    // The spear flies at this height whatever the owner's.
    static constexpr float kSpearHeight = 0.8f;
    static constexpr float kSpearLead = 0.5f;

    using BaseSkillController::BaseSkillController;

    // While its owner is attacking.
    bool CanCastNow() override;
    void Use() override;
    void Destroy() override { spell.Cancel(); }
    void ParseSkillMetas();
    void OnSpellCast();

    StrikeBlowPtr blow = std::make_shared<StrikeBlow>();
    SpellMomentStrike spell;
};

}  // namespace ramparion
