/*
 * Maps the lucky wheel to its table, with the slots as linked records. The quota date is stored in
 * the column "data", which does not follow the member's name.
 */
#include "data/storage/records/LuckyWheel.h"

namespace ramparion::DiskData {

const TableDescriptor<LuckyWheel>& LuckyWheel::Descriptor() {
    static const TableDescriptor<LuckyWheel> descriptor(
        "lucky_wheel", "LuckyWheel", "_id",
        {Column("Id", "_id", &LuckyWheel::Id),
         Column("DateInQuota", "data", &LuckyWheel::DateInQuota),
         Column("RemainedQuota", "remained_quota", &LuckyWheel::RemainedQuota)},
        {Link("Slots", "slots", &LuckyWheel::Slots)});
    return descriptor;
}

}  // namespace ramparion::DiskData
