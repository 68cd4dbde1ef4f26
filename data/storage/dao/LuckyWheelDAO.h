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
};

}  // namespace ramparion::DiskData
