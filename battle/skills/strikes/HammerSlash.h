#pragma once
// The paladin's cast: a hammer storm around it for "Duration" seconds, striking the monsters
// near it every second (the first blow a quarter second in) while it keeps following its enemy.
#include "battle/skills/BaseSkillController.h"
#include "battle/skills/strikes/StrikeRules.h"
#include "engine/core/Routine.h"

namespace ramparion {

class CharacterCanMoveController;

class HammerSlash : public BaseSkillController {
  public:
    static constexpr float kFirstOffset = 0.25f;
    static constexpr float kInterval = 1.0f;
    static constexpr float kStopDelay = 0.5f;
    static constexpr float kEffectSeconds = 0.5f;

    using BaseSkillController::BaseSkillController;
    ~HammerSlash() override { StopStorm(); }

    // While its owner is attacking.
    bool CanCastNow() override;
    // Throws std::out_of_range on a first cast without "AoERadius" or "Duration"; that cast does
    // nothing.
    void Use() override;
    void Destroy() override { StopStorm(); }
    void ParseSkillMetas();
    // One blow around the owner's position now; its effect follows the owner once loaded.
    void AttackAoE();
    void CoroutineWaitToPeriodicAttackAoE(float offset, float interval, float duration);

    StrikeBlowPtr blow = std::make_shared<StrikeBlow>();
    float duration = 0;

  private:
    engine::Routine WaitToInvokeFirstAttackAoE(float offset, float interval, float duration);
    engine::Routine WaitToInvokeContAttackAoE(float interval, float remaining);
    engine::Routine WaitToStopCastSpellAnim(float delay);
    void AfterStrike(float interval, float remaining);
    void StopStorm();

    engine::Ref<CharacterCanMoveController> stormOwner_;
    engine::RoutineHandle storm_{};
};

}  // namespace ramparion
