#pragma once
// Writes of the daily-reward cycle: claims and the rewards of its days.
#include <vector>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/DailyReward.h"
#include "state/records/DailyRewardDay.h"

namespace ramparion::DiskData {

class DailyRewardDAO : public BaseDAO<DailyReward> {
  public:
    DailyRewardDAO() = default;
    explicit DailyRewardDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    // Each stored day with a matching input day takes its claim state and rewards; other days
    // keep theirs, input days without a stored day are ignored. The claim date becomes today
    // (local midnight with the local offset) in every case.
    void ClaimDay(const std::vector<GameData::DailyRewardDay>& input);
    // Back to a fresh schedule drawn from the tables, in one write transaction; a failure keeps
    // the old rows.
    void Reset();
};

}  // namespace ramparion::DiskData
