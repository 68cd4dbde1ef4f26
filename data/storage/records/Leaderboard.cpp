/*
 * Maps the refresh time to its table. The member is RefreshAtTime, but the column is spelled
 * "refreshed_at_time".
 */
#include "data/storage/records/Leaderboard.h"

namespace ramparion::DiskData {

const TableDescriptor<Leaderboard>& Leaderboard::Descriptor() {
    static const TableDescriptor<Leaderboard> descriptor(
        "leaderboard", "Leaderboard", "_id",
        {Column("Id", "_id", &Leaderboard::Id),
         Column("RefreshAtTime", "refreshed_at_time", &Leaderboard::RefreshAtTime)});
    return descriptor;
}

}  // namespace ramparion::DiskData
