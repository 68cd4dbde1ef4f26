#pragma once
// A hero or tower whose character cannot attack: it stands on its place and only casts its
// skills while a battle runs.
#include <cstdint>

#include "battle/BaseCharacterController.h"
#include "battle/BattleMode.h"
#include "data/config/Define/BattleEndStatus.h"
#include "state/records/Character.h"

namespace ramparion {

class GameManager;

class CharacterNotAttackController : public BaseCharacterController {
  public:
    // Type Hero or Tower.
    void Init(const GameData::Character& record, Define::CharacterType characterType);

    BaseAttackModule* AttackModule() const override { return nullptr; }
    ramparion::MovementModule* MovementModule() const override { return nullptr; }
    void Teardown() override;

  protected:
    void Update() override;

  private:
    void OnBattleStart(BattleMode battleMode, int32_t battleLevel, bool isReplay);
    void OnBattleEnd(Define::BattleEndStatus status, BattleMode battleMode, int32_t battleLevel,
                     bool isReplay);

    engine::Ref<GameManager> gameManager_;
};

}  // namespace ramparion
