#pragma once
// Writes of the castle's single row.
#include <cstdint>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/Castle.h"

namespace ramparion::DiskData {

class CastleDAO : public BaseDAO<Castle> {
  public:
    CastleDAO() = default;
    explicit CastleDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    void UpdateLevel(int32_t level);
};

}  // namespace ramparion::DiskData
