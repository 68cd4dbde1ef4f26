/*
 * Maps a day, a resource and its amount limits to the row members.
 */
#include "data/config/tables/DailyRewardRowSO.h"

#include "data/config/converters/ResourceIdConverter.h"

namespace ramparion {

// "Resource" goes through ResourceIdConverter into the numeric ResourceId; the other four fields
// are plain integers and need no converter.
const std::vector<RowField<DailyRewardRowSORow>>& DailyRewardRowSORow::Fields() {
    static const std::vector<RowField<DailyRewardRowSORow>> fields = {
        Field("Day", &DailyRewardRowSORow::Day),
        Field("Resource", &DailyRewardRowSORow::ResourceId, &ResourceIdConverter::ReadJson),
        Field("AmountMin", &DailyRewardRowSORow::AmountMin),
        Field("AmountMax", &DailyRewardRowSORow::AmountMax),
        Field("MultiFactor", &DailyRewardRowSORow::MultiFactor),
    };
    return fields;
}

}  // namespace ramparion
