/*
 * Maps the ads chain to its table: the countdown start is a column, while the rows are linked
 * records with a table of their own.
 */
#include "data/storage/records/AdsChain.h"

namespace ramparion::DiskData {

const TableDescriptor<AdsChain>& AdsChain::Descriptor() {
    static const TableDescriptor<AdsChain> descriptor(
        "ads_chain", "AdsChain", "_id",
        {Column("Id", "_id", &AdsChain::Id),
         Column("TimeStartCountdownUtc", "time_start_countdown_utc",
                &AdsChain::TimeStartCountdownUtc)},
        {Link("Rows", "rows", &AdsChain::Rows)});
    return descriptor;
}

}  // namespace ramparion::DiskData
