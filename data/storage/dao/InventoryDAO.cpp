/*
 * Sets the amount of a resource by its id. The value replaces the stored one, so callers pass the
 * new total and not a difference.
 */
#include "data/storage/dao/InventoryDAO.h"

namespace ramparion::DiskData {

void InventoryDAO::SetResource(int32_t resourceId, int64_t amount) {
    Update([&] {
        auto row = DbInstance.Find<Inventory>(resourceId);
        if (row) {
            row->Amount = amount;
            return;
        }
        row = std::make_shared<Inventory>();
        row->ResourceId = resourceId;
        row->Amount = amount;
        DbInstance.Add(row);
    });
}

}  // namespace ramparion::DiskData
