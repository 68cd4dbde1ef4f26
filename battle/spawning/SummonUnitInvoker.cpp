/*
 * Delayed actions are started on this component, so the battle-end handler that Init subscribes
 * can cancel them together; without Init, nothing here would stop them.
 */
#include "battle/spawning/SummonUnitInvoker.h"

#include <utility>

#include "battle/GameManager.h"
#include "framework/ComponentDelayExtension.h"

namespace ramparion {

void SummonUnitInvoker::Init(GameManager& gameManager) {
    battleEnd_ =
        gameManager.OnBattleEnd.Subscribe([this](Define::BattleEndStatus s, BattleMode m, int32_t l,
                                                 bool r) { OnBattleEnd(s, m, l, r); });
}

void SummonUnitInvoker::DelaySummonUnit(float delayTime, std::function<void()> action) {
    ComponentDelayExtension::InvokeDelay(*this, delayTime, std::move(action));
}

void SummonUnitInvoker::OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool) {
    // Reaches all routines of this component, whichever skill asked for them.
    StopAllRoutines();
}

}  // namespace ramparion
