/*
 * Maps the daily-reward cycle to its table: both dates are columns of the cycle, and the days are
 * linked records that carry their own claimed flags.
 */
#include "data/storage/records/DailyReward.h"

namespace ramparion::DiskData {

const TableDescriptor<DailyReward>& DailyReward::Descriptor() {
    static const TableDescriptor<DailyReward> descriptor(
        "daily_reward", "DailyReward", "_id",
        {Column("Id", "_id", &DailyReward::Id),
         Column("StartDate", "start_date", &DailyReward::StartDate),
         Column("DateClaimed", "date_claimed", &DailyReward::DateClaimed)},
        {Link("Days", "days", &DailyReward::Days)});
    return descriptor;
}

}  // namespace ramparion::DiskData
