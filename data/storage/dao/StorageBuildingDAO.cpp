/*
 * Every write goes through Update and touches a single building row, which UnlockStorageBuilding
 * creates and the other methods expect to exist. Both gold writes meet in WriteGoldAmount.
 */
#include "data/storage/dao/StorageBuildingDAO.h"

#include "data/storage/dao/DaoRows.h"
#include "engine/platform/Clock.h"

namespace ramparion::DiskData {

void StorageBuildingDAO::UnlockStorageBuilding() {
    Update([&] {
        // An existing row is reused, so unlocking again resets it to level 1 with no gold instead
        // of adding a second row.
        auto row = DbInstance.First<StorageBuilding>();
        if (!row) {
            row = std::make_shared<StorageBuilding>();
            DbInstance.Add(row);
        }
        row->CapacityLevel = 1;
        row->GoldAmount = 0;
        row->TimeSaveResourceUTC = engine::Clock::Current().UtcNowOffset();
    });
}

void StorageBuildingDAO::UpdateLevel(int32_t capacityLevel) {
    Update([&] { DaoRows::Only<StorageBuilding>(DbInstance)->CapacityLevel = capacityLevel; });
}

void StorageBuildingDAO::UpdateGoldAmount(int64_t goldAmount) {
    if (DbInstance.IsInTransaction()) return;
    WriteGoldAmount(goldAmount);
}

void StorageBuildingDAO::EmptyGoldAmount() {
    WriteGoldAmount(0);
}

void StorageBuildingDAO::WriteGoldAmount(int64_t goldAmount) {
    Update([&] {
        auto row = DaoRows::Only<StorageBuilding>(DbInstance);
        row->GoldAmount = goldAmount;
        // Amount and save time change in the same write; UpdateLevel leaves the time alone.
        row->TimeSaveResourceUTC = engine::Clock::Current().UtcNowOffset();
    });
}

}  // namespace ramparion::DiskData
