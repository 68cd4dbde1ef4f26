#pragma once
// A hero, tower or castle archer that shoots from its place: bullets at up to MaxEnemies targets
// in its range, monsters in the castle's danger zone first, and its skills while a battle runs.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleMode.h"
#include "battle/EnemyInAttackRangeDetection.h"
#include "battle/attack/MultiEnemiesAimedBulletAttackModule.h"
#include "battle/controllers/CharacterCanAttackController.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/audio/AudioSource.h"
#include "state/records/Character.h"

namespace ramparion {

class GameManager;

class CharacterNotMoveController : public CharacterCanAttackController {
  public:
    enum class State : int32_t { Idle = 0, Attack = 1, Spell = 2 };

    static constexpr int32_t kMonsterLayer = 6;
    static constexpr int32_t kColonyWallLayer = 13;

    ~CharacterNotMoveController() override;

    // Type Hero, Tower or CastleArcher. Throws "Cannot find animation clip: Attack" for a
    // template without that clip and the attack module's error without ranged attack data.
    void Init(const GameData::Character& record, Define::CharacterType characterType);

    BaseAttackModule* AttackModule() const override;
    ramparion::MovementModule* MovementModule() const override { return nullptr; }
    void Teardown() override;

    bool IsAttacking() const { return currentState_ == State::Attack; }
    const std::vector<engine::Ref<BaseCharacterController>>& EnemiesBeingAttacked() const;
    const std::vector<engine::Ref<BaseCharacterController>>& EnemiesInAttackRange() const;

    State currentState() const { return currentState_; }
    MultiEnemiesAimedBulletAttackModule* attackModule() const { return attackModule_.get(); }
    EnemyInAttackRangeDetection* enemyInAttackRangeDetection() const {
        return enemyInAttackRangeDetection_.get();
    }
    engine::AudioSource* audioAttack() const { return audioAttack_.get(); }

    virtual void State_IdleToAttack();
    virtual void State_AttackToIdle();
    void AnimationEvent_OnAttack() override;

  protected:
    void Update() override;
    // The first two steps of a shot at the attack state: the pause and the state itself.
    void EnterAttackState();

  private:
    void Retarget();
    void AttackRange_OnEnter(BaseCharacterController* enemy);
    void AttackRange_OnDieOrExit(BaseCharacterController* enemy);
    void OnSkillEffectChanged(const BaseSkillEffectPtr& effect);
    void OnBattleStart(BattleMode battleMode, int32_t battleLevel, bool isReplay);
    void OnBattleEnd(Define::BattleEndStatus status, BattleMode battleMode, int32_t battleLevel,
                     bool isReplay);
    void OnDangerousMonstersExist();

    State currentState_ = State::Idle;
    std::unique_ptr<MultiEnemiesAimedBulletAttackModule> attackModule_;
    engine::Ref<EnemyInAttackRangeDetection> enemyInAttackRangeDetection_;
    engine::Ref<GameManager> gameManager_;
    engine::Ref<engine::AudioSource> audioAttack_;
};

}  // namespace ramparion
