/*
 * Holds a day's stored state, including whether it was claimed.
 */
#pragma once
// One day of the daily-reward cycle with its rewards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"
#include "data/storage/records/DailyRewardDayResource.h"

namespace ramparion::DiskData {

class DailyRewardDay : public DbObject {
  public:
    std::string Id = ObjectId::Generate();
    // Counts from 1 in drawn schedules, so the default 0 matches no drawn day.
    int32_t Day = 0;
    bool IsClaimed = false;
    // Drawn schedules give one entry before day 7 and four from then on.
    std::vector<std::shared_ptr<DailyRewardDayResource>> Resources;

    static const TableDescriptor<DailyRewardDay>& Descriptor();
};

}  // namespace ramparion::DiskData
