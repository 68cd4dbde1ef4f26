/*
 * Maps the storage building to a single table keyed by _id, holding its capacity level, gold and
 * save time.
 */
#include "data/storage/records/StorageBuilding.h"

namespace ramparion::DiskData {

const TableDescriptor<StorageBuilding>& StorageBuilding::Descriptor() {
    // The member TimeSaveResourceUTC is stored as time_save_resource, without the UTC suffix.
    static const TableDescriptor<StorageBuilding> descriptor(
        "storage_building", "StorageBuilding", "_id",
        {Column("Id", "_id", &StorageBuilding::Id),
         Column("CapacityLevel", "capacity_level", &StorageBuilding::CapacityLevel),
         Column("TimeSaveResourceUTC", "time_save_resource", &StorageBuilding::TimeSaveResourceUTC),
         Column("GoldAmount", "gold_amount", &StorageBuilding::GoldAmount)});
    return descriptor;
}

}  // namespace ramparion::DiskData
