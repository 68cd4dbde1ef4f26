/*
 * Maps a generated opponent to its table. The key is an integer the creator assigns, and the name
 * may hold no value.
 */
#include "data/storage/records/LeaderboardPlayer.h"

namespace ramparion::DiskData {

const TableDescriptor<LeaderboardPlayer>& LeaderboardPlayer::Descriptor() {
    static const TableDescriptor<LeaderboardPlayer> descriptor(
        "leaderboard_player", "LeaderboardPlayer", "_id",
        {Column("Id", "_id", &LeaderboardPlayer::Id),
         Column("Name", "name", &LeaderboardPlayer::Name),
         Column("Wave", "wave", &LeaderboardPlayer::Wave)});
    return descriptor;
}

}  // namespace ramparion::DiskData
