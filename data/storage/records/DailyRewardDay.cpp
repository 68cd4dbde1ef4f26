/*
 * Maps one day to its table, as the middle level of three: the cycle links to its days, and each
 * day links to its rewards.
 */
#include "data/storage/records/DailyRewardDay.h"

namespace ramparion::DiskData {

const TableDescriptor<DailyRewardDay>& DailyRewardDay::Descriptor() {
    static const TableDescriptor<DailyRewardDay> descriptor(
        "daily_reward_day", "DailyRewardDay", "_id",
        {Column("Id", "_id", &DailyRewardDay::Id), Column("Day", "day", &DailyRewardDay::Day),
         Column("IsClaimed", "is_claimed", &DailyRewardDay::IsClaimed)},
        {Link("Resources", "resources", &DailyRewardDay::Resources)});
    return descriptor;
}

}  // namespace ramparion::DiskData
