#pragma once
// The daily-reward cycle: its start, the last claim and its days.
#include <memory>
#include <string>
#include <vector>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"
#include "data/storage/records/DailyRewardDay.h"
#include "engine/core/DateTimeOffset.h"

namespace ramparion::DiskData {

class DailyReward : public DbObject {
  public:
    std::string Id = ObjectId::Generate();
    engine::DateTimeOffset StartDate;
    engine::DateTimeOffset DateClaimed;
    std::vector<std::shared_ptr<DailyRewardDay>> Days;

    static const TableDescriptor<DailyReward>& Descriptor();
};

}  // namespace ramparion::DiskData
