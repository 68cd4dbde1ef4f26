#pragma once
// Writes of the world map's single row: conquered colonies and the start of their gold timer.
#include <cstdint>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/WorldMap.h"
#include "engine/core/DateTimeOffset.h"

namespace ramparion::DiskData {

class WorldMapDAO : public BaseDAO<WorldMap> {
  public:
    WorldMapDAO() = default;
    explicit WorldMapDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    void Unlock(int32_t colonyId);
    void SetResourceUtcTimeFrom(const engine::DateTimeOffset& dateTimeUTC);
};

}  // namespace ramparion::DiskData
