#pragma once
// The mech's cast: at the spell moment of its cast animation it punches the ground and strikes
// the monsters around it.
#include "battle/skills/BaseSkillController.h"
#include "battle/skills/strikes/SpellMomentStrike.h"
#include "battle/skills/strikes/StrikeRules.h"

namespace ramparion {

class DuoPunch : public BaseSkillController {
  public:
    static constexpr float kEffectSeconds = 1.5f;

    using BaseSkillController::BaseSkillController;

    // While its owner is attacking.
    bool CanCastNow() override;
    // Throws std::out_of_range on a first cast without "AoERadius"; that cast does nothing.
    void Use() override;
    void Destroy() override { spell.Cancel(); }
    void ParseSkillMetas();
    void OnSpellCast();
    static void AttackAoE(const StrikeBlow& blow, BaseCharacterController& owner);

    StrikeBlowPtr blow = std::make_shared<StrikeBlow>();
    SpellMomentStrike spell;
};

}  // namespace ramparion
