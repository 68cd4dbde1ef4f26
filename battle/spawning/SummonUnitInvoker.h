#pragma once
// Runs the delayed actions of summon skills on battle time and drops every one still waiting
// when the battle ends.
#include <functional>

#include "battle/BattleMode.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/core/Subscription.h"
#include "framework/SingletonMono.h"

namespace ramparion {

class GameManager;

class SummonUnitInvoker : public SingletonMono<SummonUnitInvoker> {
  public:
    void Init(GameManager& gameManager);
    void DelaySummonUnit(float delayTime, std::function<void()> action);

  private:
    void OnBattleEnd(Define::BattleEndStatus status, BattleMode mode, int32_t level, bool replay);

    engine::Subscription battleEnd_;
};

}  // namespace ramparion
