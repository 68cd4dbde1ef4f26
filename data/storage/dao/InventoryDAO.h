#pragma once
// Writes of the owned resource amounts, one row per Define::Resource id.
#include <cstdint>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/Inventory.h"

namespace ramparion::DiskData {

class InventoryDAO : public BaseDAO<Inventory> {
  public:
    InventoryDAO() = default;
    explicit InventoryDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    // Adds the row when the resource has none yet.
    void SetResource(int32_t resourceId, int64_t amount);
};

}  // namespace ramparion::DiskData
