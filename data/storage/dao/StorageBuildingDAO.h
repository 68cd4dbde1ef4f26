#pragma once
// Writes of the storage building: unlocking, capacity level and the gold it holds.
#include <cstdint>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/StorageBuilding.h"

namespace ramparion::DiskData {

class StorageBuildingDAO : public BaseDAO<StorageBuilding> {
  public:
    StorageBuildingDAO() = default;
    explicit StorageBuildingDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    // Level 1, empty, saved now; adds the row when there is none.
    void UnlockStorageBuilding();
    void UpdateLevel(int32_t capacityLevel);
    // Skipped (no write, no error) while this thread's instance is inside a write transaction:
    // the periodic save may land in the middle of another write.
    void UpdateGoldAmount(int64_t goldAmount);
    // An empty storage saved now; inside a write transaction it joins it, so a collection stores
    // the emptied storage together with the gold it credits.
    void EmptyGoldAmount();

  private:
    void WriteGoldAmount(int64_t goldAmount);
};

}  // namespace ramparion::DiskData
