#pragma once
// A unit that walks out to fight: leaders and summoned units. Waits idle, walks to the enemies it
// senses, hits them in melee, breaks off for spells, can be stunned, and dies.
#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/BattleMode.h"
#include "battle/EnemyDetection.h"
#include "battle/EnemyInAttackRangeDetection.h"
#include "battle/attack/MeleeAttackModule.h"
#include "battle/controllers/CharacterCanAttackController.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "state/records/Character.h"

namespace ramparion {

class GameManager;

class CharacterCanMoveController : public CharacterCanAttackController {
  public:
    enum class State : int32_t { Idle = 0, Move = 1, Attack = 2, Die = 3, CastSpell = 4, Stun = 5 };
    static constexpr int32_t kEnemyLayer = 6;
    // Lane borders set at every battle start; the far right edge depends on the mode.
    static constexpr float kBorderLeft = 33.6f;
    static constexpr float kBorderRightNormal = 53.0f;
    static constexpr float kBorderRightOther = 50.0f;
    static constexpr float kBorderNear = 16.4f;
    static constexpr float kBorderFar = 8.4f;

    ~CharacterCanMoveController() override;

    // Type Leader or SummonUnit. Throws the table's error for an id without a row and "Cannot
    // find animation clip: Attack" (or "Die") for a template without that clip.
    void Init(const GameData::Character& record, Define::CharacterType characterType);

    BaseAttackModule* AttackModule() const override;
    ramparion::MovementModule* MovementModule() const override { return movementModule_.get(); }
    void Teardown() override;

    // Half-active skills: wire OnSpellCast first, then start the cast.
    void PlayCastSpellAnim();
    void StopCastSpellAnim();
    // A new stun replaces what is left of the running one.
    void Stun(float seconds);

    bool IsAttacking() const { return currentState_ == State::Attack; }
    bool IsMoving() const { return currentState_ == State::Move; }
    BaseCharacterController* EnemyBeingAttacked() const;
    int32_t NumEnemiesInAttackRange() const;
    void ResetHPBar();

    engine::Vector3 Velocity() const { return velocity_; }
    // While casting, keep walking toward the enemy; the casting skills set and clear it.
    bool MoveWhenCastSpell = false;
    engine::Event<> OnSpellCast;
    // A cast left before its spell moment by a stun, a death or the battle's end: whoever waits
    // for that spell moment stops waiting.
    engine::Event<> OnCastSpellCut;

    State currentState() const { return currentState_; }
    bool isStun() const { return isStun_; }
    float clipDieLength() const { return clipDieLength_; }
    MeleeAttackModule* attackModule() const { return attackModule_.get(); }
    EnemyDetection* enemyDetection() const { return enemyDetection_.get(); }
    EnemyInAttackRangeDetection* enemyInAttackRangeDetection() const {
        return enemyInAttackRangeDetection_.get();
    }
    engine::AudioSource* audioAttack() const { return audioAttack_.get(); }

    void AnimationEvent_OnAttack() override;
    // A dead unit takes no pause: its animator is already on the way out.
    void AnimationEvent_OnAttackCompleted() override;
    virtual void AnimationEvent_OnSpell();
    virtual void AnimationEvent_OnSpellCompleted();
    bool OnAnimationEvent(std::string_view functionName) override;

  protected:
    void Update() override;

  private:
    void State_CommonToIdle();
    void State_CommonToMove();
    void State_CommonToAttack();
    void State_AttackToIdle();
    void State_AttackToMove();
    void State_CommonToCastSpell();
    void State_AnyToStun();
    // Raises OnCastSpellCut when the unit is casting.
    void CutSpell();
    void State_StunToIdle();
    // After a spell or a stun: attack what is in range, else walk to what is sensed, else rest.
    void PickNextState(bool fromStun);
    void AllOff();
    void StopStunTimer();
    engine::Routine CountdownStunRt(float seconds);

    void Self_OnDied(engine::GameObject* self);
    void Self_OnHPChanged(engine::GameObject* self, float change, float current);
    void EnemyDetection_OnEnter(BaseCharacterController* enemy);
    void EnemyDetection_OnDieOrExit(BaseCharacterController* enemy);
    void AttackRange_OnEnter(BaseCharacterController* enemy);
    void AttackRange_OnDieOrExit(BaseCharacterController* enemy);
    void OnBattleStart(BattleMode battleMode, int32_t battleLevel, bool isReplay);
    void SetLaneBorders(BattleMode battleMode);
    void OnBattleEnd(Define::BattleEndStatus status, BattleMode battleMode, int32_t battleLevel,
                     bool isReplay);

    State currentState_ = State::Idle;
    std::unique_ptr<ramparion::MovementModule> movementModule_;
    std::unique_ptr<MeleeAttackModule> attackModule_;
    engine::Ref<EnemyDetection> enemyDetection_;
    engine::Ref<EnemyInAttackRangeDetection> enemyInAttackRangeDetection_;
    engine::Ref<GameManager> gameManager_;
    engine::Ref<engine::AudioSource> audioAttack_;
    float clipDieLength_ = 0;
    bool isStun_ = false;
    engine::RoutineHandle timerCountdownStun_{};
    engine::Vector3 prevPosition_{};
    engine::Vector3 velocity_{};
};

}  // namespace ramparion
