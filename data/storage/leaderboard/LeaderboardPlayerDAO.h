#pragma once
// Reads of the generated leaderboard opponents; their writes belong to LeaderboardDAO.
#include "data/storage/BaseDAO.h"
#include "data/storage/records/LeaderboardPlayer.h"

namespace ramparion::DiskData {

class LeaderboardPlayerDAO : public BaseDAO<LeaderboardPlayer> {
  public:
    LeaderboardPlayerDAO() = default;
    explicit LeaderboardPlayerDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}
};

}  // namespace ramparion::DiskData
