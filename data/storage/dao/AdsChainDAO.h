#pragma once
// Writes of the chain of ad rewards: claimed rows and the start of the wait for a new chain.
#include <cstdint>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/AdsChain.h"
#include "engine/core/DateTimeOffset.h"

namespace ramparion::DiskData {

class AdsChainDAO : public BaseDAO<AdsChain> {
  public:
    AdsChainDAO() = default;
    explicit AdsChainDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    // A row number the chain does not hold raises RowNotFoundError.
    void ClaimRow(int32_t row);
    void SetTimeStartCountdown(const engine::DateTimeOffset& timeOffset);
    // Back to a fresh schedule drawn from the tables, in one write transaction; a failure keeps
    // the old rows.
    void Reset();
};

}  // namespace ramparion::DiskData
