#pragma once
// Writes of the castle archers: the unit's level, the archers' level and their places.
#include <cstdint>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/CastleDefenseUnit.h"

namespace ramparion::DiskData {

class CastleDefenseUnitDAO : public BaseDAO<CastleDefenseUnit> {
  public:
    CastleDefenseUnitDAO() = default;
    explicit CastleDefenseUnitDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    void UpdateLevelNUnlockPlace(int32_t level, int32_t archerLevel, int32_t placeUnlock);
    void UpdateLevel(int32_t level, int32_t archerLevel);
};

}  // namespace ramparion::DiskData
