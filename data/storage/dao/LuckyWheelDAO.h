#pragma once
// Writes of the lucky wheel's single row.
#include <cstdint>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/LuckyWheel.h"

namespace ramparion::DiskData {

class LuckyWheelDAO : public BaseDAO<LuckyWheel> {
  public:
    LuckyWheelDAO() = default;
    explicit LuckyWheelDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    void SetRemainedQuota(int32_t remainedQuota);
    // Back to a fresh schedule drawn from the tables, in one write transaction; a failure keeps
    // the old rows.
    void Reset();
};

}  // namespace ramparion::DiskData
