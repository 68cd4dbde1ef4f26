#pragma once
// New-game rows of the tables the player-state creators leave out: inventory, castle, archers,
// heroes, gold mine, reward schedules, monster lab, tutorials, the first wave and the world map.
#include <cstdint>
#include <vector>

#include "data/storage/Database.h"
#include "state/records/AdsChainRow.h"
#include "state/records/DailyRewardDay.h"
#include "state/records/LuckyWheelSlot.h"

namespace ramparion::DiskData {

class NewGameCreators {
  public:
    // Each runs inside a write transaction of `db`: it empties its table and child tables, then
    // adds the new-game rows. Tables come from the configuration manager.
    static void CreateNInsertNew_Inventory(Database& db);
    static void CreateNInsertNew_Castle(Database& db);
    static void CreateNInsertNew_CastleDefenseUnit(Database& db);
    // A fresh chain for the stored player's level (1 without a player), countdown unset.
    static void CreateNInsertNew_AdsChain(Database& db);
    static void CreateNInsertNew_AdsChain(Database& db,
                                          const std::vector<GameData::AdsChainRow>& rows);
    static void CreateNInsertNew_Character(Database& db);
    // A fresh cycle starting today (local midnight), never claimed.
    static void CreateNInsertNew_DailyReward(Database& db);
    static void CreateNInsertNew_DailyReward(Database& db,
                                             const std::vector<GameData::DailyRewardDay>& days);
    static void CreateNInsertNew_Goldmine(Database& db);
    // Today's quota of 6 spins over fresh slots.
    static void CreateNInsertNew_LuckyWheel(Database& db);
    static void CreateNInsertNew_LuckyWheel(Database& db,
                                            const std::vector<GameData::LuckyWheelSlot>& slots);
    static void CreateNInsertNew_MonsterLab(Database& db);
    static void CreateNInsertNew_Tutorial(Database& db);
    // Wave 1, generated now, so the first battle is the same however often it restarts.
    static void CreateNInsertNew_MonsterWave(Database& db);
    static void CreateNInsertNew_WorldMap(Database& db);

    static constexpr int32_t NEW_LUCKY_WHEEL_QUOTA = 6;
};

}  // namespace ramparion::DiskData
