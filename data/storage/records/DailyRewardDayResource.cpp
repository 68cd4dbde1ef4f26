/*
 * Maps one reward of a day to its table, the lowest level of the daily-reward records. It has no
 * column for its day; the tie is the Resources link declared on the day's side.
 */
#include "data/storage/records/DailyRewardDayResource.h"

namespace ramparion::DiskData {

const TableDescriptor<DailyRewardDayResource>& DailyRewardDayResource::Descriptor() {
    static const TableDescriptor<DailyRewardDayResource> descriptor(
        "daily_reward_day_resource", "DailyRewardDayResource", "_id",
        {Column("Id", "_id", &DailyRewardDayResource::Id),
         Column("ResourceId", "resource_id", &DailyRewardDayResource::ResourceId),
         Column("ResourceAmount", "resource_amount", &DailyRewardDayResource::ResourceAmount),
         Column("MultiFactor", "multi_factor", &DailyRewardDayResource::MultiFactor)});
    return descriptor;
}

}  // namespace ramparion::DiskData
