#pragma once
// Drives one monster from its spawn to its death or the battle's end: marches on the castle,
// turns toward defenders it senses, attacks what enters its range (the castle first), suffers
// stun, freeze, slow and knockback, and dies.
#include <cstdint>
#include <memory>

#include "battle/BattleMode.h"
#include "battle/EnemyDetection.h"
#include "battle/EnemyInAttackRangeDetectionForMonster.h"
#include "battle/attack/SingleEnemyAttackModule.h"
#include "battle/controllers/CharacterCanAttackController.h"
#include "battle/monsters/Monster.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/core/Math.h"

namespace ramparion {

class GameManager;

class MonsterController : public CharacterCanAttackController {
  public:
    enum class State : int32_t { Idle = 0, Move = 1, Attack = 2, Die = 3, Stun = 4 };

    static constexpr int32_t PreferCastleToEnemiesChance = 50;
    static constexpr float kMinSensingRadius = 10;

    ~MonsterController() override;

    // Throws the table's error for an id without a row and "Cannot find animation clip: ..."
    // for a template without an "Attack" or "Die" clip.
    void Init(int32_t characterId, int32_t level);

    BaseAttackModule* AttackModule() const override;
    ramparion::MovementModule* MovementModule() const override { return movementModule_.get(); }
    void Teardown() override;
    bool IsBoss() const override { return MonsterData.Quality == Define::MonsterQuality::Boss; }

    // Ids whose templates shoot bullets; every other monster fights in melee.
    static bool IsShootingMonster(int32_t monsterId);

    State currentState() const { return currentState_; }
    bool isStun() const { return isStun_; }
    // World units per second over the last frame; bullets aim ahead with it.
    engine::Vector3 Velocity() const { return velocity_; }
    SingleEnemyAttackModule* attackModule() const { return attackModule_.get(); }
    EnemyDetection* enemyDetection() const { return enemyDetection_.get(); }
    EnemyInAttackRangeDetectionForMonster* enemyInAttackRangeDetection() const {
        return enemyInAttackRangeDetection_.get();
    }

    void AnimationEvent_OnAttack() override;
    void AnimationEvent_OnAttackCompleted() override;

    GameData::Monster MonsterData;
    // Drawn at Init: this monster ignores defenders and goes for the castle only.
    bool CastlePerferred = false;

  protected:
    void Update() override;

  private:
    void State_CommonToMove();
    void State_CommonToAttack();
    void State_AttackToMove();
    void State_AnyToStun();
    void State_StunCompleted();
    void SetMoveToCastleOrNextEnemy();

    void Self_OnDied(engine::GameObject* self);
    void Self_OnHPChanged(engine::GameObject* self, float change, float current);
    void OnSkillEffectChanged(const BaseSkillEffectPtr& effect, bool added);
    void PublishEffect(const std::string& effectName, bool added) const;
    void RegisterHPBar();

    void EnemyDetection_OnEnter(BaseCharacterController* enemy);
    void EnemyDetection_OnDieOrExit(BaseCharacterController* enemy);
    void AttackRange_OnEnter(BaseCharacterController* enemy);
    void AttackRange_OnDieOrExit(BaseCharacterController* enemy);
    void AttackRange_OnCastleEnter(BaseCharacterController* castle);
    void AttackRange_OnCastleExit(BaseCharacterController* castle);
    void OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool);

    State currentState_ = State::Move;
    std::unique_ptr<ramparion::MovementModule> movementModule_;
    std::unique_ptr<SingleEnemyAttackModule> attackModule_;
    engine::Ref<EnemyDetection> enemyDetection_;
    engine::Ref<EnemyInAttackRangeDetectionForMonster> enemyInAttackRangeDetection_;
    engine::Ref<GameManager> gameManager_;
    float clipDieLength_ = 0;
    bool isStun_ = false;
    engine::Vector3 prevPosition_{};
    engine::Vector3 velocity_{};
};

}  // namespace ramparion
