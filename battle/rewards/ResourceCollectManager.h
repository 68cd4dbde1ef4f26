#pragma once
// Pays the rewards of a normal battle into memory as they come (kill gold, experience, chance
// diamonds, stolen gold) with a floating text each, and writes them to the database when any
// battle ends.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleMode.h"
#include "battle/attack/IResourceCollectManager.h"
#include "battle/rewards/ResourceBonusManager.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Subscription.h"

namespace ramparion {

class MonsterController;

class ResourceCollectManager : public engine::Component, public IResourceCollectManager {
  public:
    static constexpr engine::Color kDiamondColor = engine::Color::FromRgba32(0, 250, 255, 255);
    static constexpr float kMaxTextDelay = 0.3f;
    static constexpr uint64_t kTextStream = 0x5245574152445458;

    // The floating text's template; none shows no text.
    std::shared_ptr<engine::Prefab> prfGoldCollected;

    // Follows the scene's GameManager and its spawner, and counts the bonus characters the
    // rosters hold (the hero and tower managers). Registers as the collector of stolen gold.
    void Init(const std::vector<ResourceBonusManager::Roster>& rosters = {});

    void IncreaseGoldOnKill(int32_t goldDrop, engine::Vector3 wordPosition);
    void IncreaseDiamond(int32_t diamondDrop, engine::Vector3 wordPosition);
    void IncreaseEXP(int32_t expDrop, bool withBonus);
    void IncreaseGoldOnSteal(int32_t goldDrop, engine::Vector3 wordPosition) override;

    BattleMode battleMode() const { return battleMode_; }
    int64_t goldCollectPerBattle() const { return goldCollectPerBattle_; }
    ResourceBonusManager* bonusManager() const { return bonusManager_.get(); }

  protected:
    void OnDestroy() override;

  private:
    void OnMonsterDied(MonsterController* monster);
    void OnBattleStart(BattleMode mode, int32_t level, bool replay);
    void OnBattleEnd(Define::BattleEndStatus status, BattleMode mode, int32_t level, bool replay);
    void AddGold(int64_t gold, engine::Vector3 wordPosition);
    void ShowText(int64_t amount, engine::Vector3 wordPosition, bool diamond);

    std::unique_ptr<ResourceBonusManager> bonusManager_;
    // The texts' delays draw from a stream of their own: showing texts never changes a battle.
    engine::Random textRandom_;
    BattleMode battleMode_ = BattleMode::None;
    // 64-bit: a long battle of rich kills must not wrap.
    int64_t goldCollectPerBattle_ = 0;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace ramparion
