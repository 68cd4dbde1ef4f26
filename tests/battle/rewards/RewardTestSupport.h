/*
 * Seeds a scene for reward tests and gives them short readers for what the player owns. The
 * constructor fills the config rows, loads the inventory and player singletons, zeroes the bonus
 * entries in the saved state and attaches the collector. A test then calls StartBattle and
 * compares the balances before and after.
 */
#pragma once
// The spawn scene with a loaded inventory and player in the scratch save, the player and temple
// skills the rewards read, and the battle screen's reward collector.
#include <vector>

#include "battle/rewards/ResourceCollectManager.h"
#include "battle/spawning/SpawnTestSupport.h"
#include "data/config/Define/Resource.h"
#include "state/GD_Inventory.h"
#include "state/GD_Player.h"

namespace ramparion::battle_test {

class RewardScene : public SpawnScene {
  protected:
    RewardScene() {
        std::vector<ResourceSO::Row> resources;
        for (int32_t id = 1; id <= 5; ++id) {
            ResourceSO::Row row;
            row.Id = id;
            resources.push_back(row);
        }
        // Rows 1 to 5 and the single level band are set before the two LoadFromDb calls, so both
        // loads run with this config in place.
        Config().ResourceSO.SetRows(resources);
        PlayerLevelUpSO::Row band;
        band.MinLevel = 0;
        band.MaxLevel = 100;
        band.EXP = "1000000";
        Config().PlayerLevelUpSO.SetRows({band});
        GD_Inventory::Instance().LoadFromDb();
        GD_Player::Instance().LoadFromDb();
        state.player["BonusGold"] = 0;
        state.player["BonusEXP"] = 0;
        state.temple["GoldPerKill"] = 0;
        collector =
            engine::GameObject::Create("BattleScreen")->AddComponent<ResourceCollectManager>();
    }

    static int64_t Owned(Define::Resource resource) {
        return GD_Inventory::Instance().GetResource(static_cast<int32_t>(resource)).Amount;
    }
    static int64_t Gold() { return Owned(Define::Resource::Gold); }
    static int64_t Diamonds() { return Owned(Define::Resource::Diamond); }
    static int64_t Exp() { return GD_Player::Instance().EXP; }

    void StartBattle(BattleMode mode) {
        gm->battleMode = mode;
        // Mode and state are set before the event fires, so a handler that reads them from the
        // manager already sees a running battle.
        gm->SetBattleState(BattleState::GoingOn);
        gm->OnBattleStart.Invoke(mode, 1, false);
    }

    ResourceCollectManager* collector = nullptr;
};

}  // namespace ramparion::battle_test
