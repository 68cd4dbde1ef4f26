/*
 * Keeps the storage's level and gold in memory and passes changes to the database through a DAO
 * created for each call. Loading adds the gold mined while away; later gains raise only the memory
 * until SaveResourceStorage writes them. Capacity and upgrade price come from level-band formulas
 * evaluated at the current level.
 */
#include "state/GD_StorageBuilding.h"

#include <algorithm>

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/StorageBuildingDAO.h"
#include "engine/platform/Clock.h"
#include "state/FormulaCount.h"
#include "state/GD_GoldMine.h"
#include "state/LevelBand.h"

namespace ramparion {

void GD_StorageBuilding::LoadFromDb() {
    DiskData::StorageBuildingDAO dao;
    auto row = dao.GetFirstOrDefault();
    capacityLevel = row ? row->CapacityLevel : 0;
    const auto& table = DatabaseConfigManager::Instance().StorageLevelUpSO;
    // A stored level at or above the table's maximum is cut to it and written back: 12 under a
    // maximum of 10 becomes 10. An empty table skips this.
    if (row && !table.Rows().empty() && capacityLevel >= table.MaxLevel()) {
        capacityLevel = table.MaxLevel();
        dao.UpdateLevel(capacityLevel);
    }
    goldInStorage = 0;
    // Leaving before the capacity lookup matters, because that throws when no band holds the
    // level.
    if (capacityLevel <= 0 || !row) return;
    const auto away = engine::Clock::Current().UtcNow() - row->TimeSaveResourceUTC.UtcDateTime();
    // A clock set back behind the last save earns nothing rather than taking gold away.
    const int64_t minutes = std::max<int64_t>(0, away.Ticks() / engine::TimeSpan::TicksPerMinute);
    // Whole minutes only, turned into seconds: 150 seconds away is 2 minutes, so 3 gold per second
    // earns 2 * 60 * 3 = 360.
    const int64_t earned = minutes * 60 * GD_GoldMine::Instance().GetGoldPerSecond();
    goldInStorage = std::min(row->GoldAmount + earned, GetMaxCapacityGold());
}

void GD_StorageBuilding::UnlockStorageBuilding() {
    DiskData::StorageBuildingDAO dao;
    dao.UnlockStorageBuilding();
    goldInStorage = 0;
    capacityLevel = 1;
}

int64_t GD_StorageBuilding::GetMaxCapacityGold() const {
    const auto& table = DatabaseConfigManager::Instance().StorageMaxCapSO;
    return FormulaCount::Evaluate(LevelBand::Find(table, capacityLevel).MaxCap, capacityLevel);
}

void GD_StorageBuilding::IncreaseCapacityLevel() {
    capacityLevel += 1;
    DiskData::StorageBuildingDAO dao;
    dao.UpdateLevel(capacityLevel);
}

// The price of leaving the current level: going from 3 to 4 uses the band and formula at 3.
int64_t GD_StorageBuilding::GetGoldNeedForCapacityLevelUp() const {
    const auto& table = DatabaseConfigManager::Instance().StorageLevelUpSO;
    return FormulaCount::Evaluate(LevelBand::Find(table, capacityLevel).Gold, capacityLevel);
}

bool GD_StorageBuilding::IsMaxLevel() const {
    return LevelBand::IsMaxLevel(DatabaseConfigManager::Instance().StorageLevelUpSO, capacityLevel);
}

void GD_StorageBuilding::IncreaseGoldStorage(int64_t increasedAmount) {
    goldInStorage = std::min(goldInStorage + increasedAmount, GetMaxCapacityGold());
}

void GD_StorageBuilding::SaveResourceStorage() {
    DiskData::StorageBuildingDAO dao;
    dao.UpdateGoldAmount(goldInStorage);
}

void GD_StorageBuilding::CollectResourceStorage() {
    goldInStorage = 0;
    DiskData::StorageBuildingDAO dao;
    // Unlike the periodic save, never skipped inside a write: the collection that credits the
    // gold must store the empty storage with it.
    dao.EmptyGoldAmount();
}

}  // namespace ramparion
