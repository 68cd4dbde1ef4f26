#pragma once
// Writes of the innovation house's single row, which older files do not have until the first
// unlock adds it.
#include <cstdint>
#include <vector>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/InnovationHouse.h"

namespace ramparion::DiskData {

class InnovationHouseDAO : public BaseDAO<InnovationHouse> {
  public:
    InnovationHouseDAO() = default;
    explicit InnovationHouseDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    // Empty without a row.
    std::vector<int32_t> GetFeatureIds();
    // Adds the row the first time.
    void SetFeatureIds(const std::vector<int32_t>& featureIds);
};

}  // namespace ramparion::DiskData
