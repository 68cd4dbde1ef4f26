#pragma once
// Writes of the owned town buildings (keyed by Define::Building id) and their places.
#include <cstdint>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/Building.h"

namespace ramparion::DiskData {

class BuildingDAO : public BaseDAO<Building> {
  public:
    BuildingDAO() = default;
    explicit BuildingDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    // A building already owned raises DuplicateKeyError.
    void AddBuilding(int32_t id, int32_t position);
    void SetBuilding(int32_t id, int32_t position);
};

}  // namespace ramparion::DiskData
