/*
 * Reads and writes the list of unlocked feature ids, kept in one row that may not exist yet.
 */
#include "data/storage/dao/InnovationHouseDAO.h"

#include <memory>

namespace ramparion::DiskData {

std::vector<int32_t> InnovationHouseDAO::GetFeatureIds() {
    auto row = GetSingleOrDefault();
    return row ? row->FeatureIds : std::vector<int32_t>{};
}

void InnovationHouseDAO::SetFeatureIds(const std::vector<int32_t>& featureIds) {
    Update([&] {
        auto row = GetSingleOrDefault();
        if (row) {
            // Replaces the whole list, so an id left out of featureIds is no longer stored.
            row->FeatureIds = featureIds;
            return;
        }
        row = std::make_shared<InnovationHouse>();
        row->FeatureIds = featureIds;
        DbInstance.Add(row);
    });
}

}  // namespace ramparion::DiskData
