#pragma once
// The castle: takes the monsters' hits, watches the danger zone in front of it for the towers,
// refills its HP around every battle and loses the battle when it falls.
#include <cstdint>

#include "battle/BaseCharacterController.h"
#include "battle/BattleMode.h"
#include "battle/EnemyDetection.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/core/Math.h"
#include "state/records/Character.h"

namespace ramparion {

class GameManager;

class CastleController : public BaseCharacterController {
  public:
    static constexpr int32_t kCastleLayer = 8;
    static constexpr int32_t kMonsterLayer = 6;
    // The danger zone's box in the castle's local space, before the scale correction.
    static constexpr engine::Vector3 kDangerZoneCenter{0, 1, 8.5f};
    static constexpr engine::Vector3 kDangerZoneSize{24, 2, 11};

    void Init(const GameData::Character& record);

    BaseAttackModule* AttackModule() const override { return nullptr; }
    ramparion::MovementModule* MovementModule() const override { return nullptr; }
    void Teardown() override;

    EnemyDetection* dangerZoneDetection() const { return dangerZoneDetection_.get(); }

  protected:
    void Update() override;

  private:
    void Self_OnDied(engine::GameObject* self);
    void OnBattleStart(BattleMode battleMode, int32_t battleLevel, bool isReplay);
    void OnBattleEnd(Define::BattleEndStatus status, BattleMode battleMode, int32_t battleLevel,
                     bool isReplay);

    engine::Ref<EnemyDetection> dangerZoneDetection_;
    engine::Ref<GameManager> gameManager_;
};

}  // namespace ramparion
