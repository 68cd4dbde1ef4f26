/*
 * Maps the innovation house to its table. The unlocked features are a list column of integers, so
 * they need no child table.
 */
#include "data/storage/records/InnovationHouse.h"

namespace ramparion::DiskData {

const TableDescriptor<InnovationHouse>& InnovationHouse::Descriptor() {
    static const TableDescriptor<InnovationHouse> descriptor(
        "innovation_house", "InnovationHouse", "_id",
        {Column("Id", "_id", &InnovationHouse::Id),
         Column("FeatureIds", "feature_ids", &InnovationHouse::FeatureIds)});
    return descriptor;
}

}  // namespace ramparion::DiskData
