/*
 * Sets the level limit from the town configuration and treats a level-up during a battle apart
 * from the normal path. Outside a battle the base class handles the level-up alone.
 */
#include "screens/home/features/TownFeatureUnlock.h"

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/core/GameObject.h"
#include "state/GD_Player.h"

namespace ramparion {

namespace {

bool BattleGoingOn() {
    // No instance, or one without a game manager, counts as no battle.
    if (!GameAccessVariable::HasInstance()) return false;
    const GameManager* gm = GameAccessVariable::Instance().GameManager.get();
    return gm && gm->BattleState() == BattleState::GoingOn;
}

}  // namespace

void TownFeatureUnlock::Awake() {
    hideUntilPlayerLevel =
        DatabaseConfigManager::Instance().GetTownConfigValueByKey<int32_t>(kLevelKey);
    FeatureUnlock::Awake();
}

void TownFeatureUnlock::OnPlayerLevelUp(int32_t prevLevel, int32_t level) {
    if (!BattleGoingOn()) {
        FeatureUnlock::OnPlayerLevelUp(prevLevel, level);
        return;
    }
    // The limit itself unlocks: with a limit of 5, level 4 returns and level 5 goes on.
    if (GD_Player::Instance().Level < hideUntilPlayerLevel) return;
    // Unlocked and no longer listening, but the battle view keeps the switch out of sight.
    SetUnlock(true);
    gameObject()->SetActive(false);
}

}  // namespace ramparion
