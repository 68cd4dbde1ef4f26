#pragma once
// The enemy colony's wall: only takes hits, shows its HP on the boss bar, wins the colony
// battle when it falls and is gone when the battle ends.
#include <cstdint>
#include <string>

#include "battle/BaseCharacterController.h"
#include "battle/BattleMode.h"
#include "battle/monsters/Monster.h"
#include "data/config/Define/BattleEndStatus.h"

namespace ramparion {

class GameManager;
class IBossHPBar;

class ColonyWallController : public BaseCharacterController {
  public:
    static constexpr int32_t kColonyWallLayer = 13;

    void Init(int32_t characterId, int32_t level);

    BaseAttackModule* AttackModule() const override { return nullptr; }
    ramparion::MovementModule* MovementModule() const override { return nullptr; }
    void Teardown() override;

    // The boss bar's title: the localised text of the key in upper case.
    static std::string BarTitle(const std::string& key);

  private:
    IBossHPBar* BossBar() const;
    void Self_OnDied(engine::GameObject* self);
    void Self_OnHPChanged(engine::GameObject* self, float change, float current);
    void OnBattleEnd(Define::BattleEndStatus status, BattleMode battleMode, int32_t battleLevel,
                     bool isReplay);

    engine::Ref<GameManager> gameManager_;
};

}  // namespace ramparion
