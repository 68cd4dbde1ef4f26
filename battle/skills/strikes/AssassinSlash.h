#pragma once
// The ninja's cast: one slash over the whole field that strikes every monster alive when its
// effect has loaded.
#include "battle/skills/BaseSkillController.h"
#include "battle/skills/strikes/StrikeRules.h"

namespace ramparion {

class AssassinSlash : public BaseSkillController {
  public:
    static constexpr engine::Vector3 kEffectPosition{14.5f, 3, 43};
    static constexpr float kEffectSeconds = 1.0f;

    using BaseSkillController::BaseSkillController;

    // Always with a boss alive; otherwise when a random 1-5 of monsters are alive.
    bool CanCastNow() override;
    void Use() override;
    void ParseSkillMetas();
    // Strikes a copy of the alive list, so kills do not disturb the walk.
    void AttackAll() { AttackAll(*blow); }
    static void AttackAll(const StrikeBlow& blow);

    StrikeBlowPtr blow = std::make_shared<StrikeBlow>();
};

}  // namespace ramparion
