#pragma once
// Writes of the gold mine's single row.
#include <cstdint>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/GoldMine.h"

namespace ramparion::DiskData {

class GoldMineDAO : public BaseDAO<GoldMine> {
  public:
    GoldMineDAO() = default;
    explicit GoldMineDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    void UpdateLevel(int32_t goldMineLevel);
};

}  // namespace ramparion::DiskData
