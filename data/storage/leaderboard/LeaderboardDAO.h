#pragma once
// The generated leaderboard: creates the named opponents once and moves their waves now and then,
// so the board looks alive and keeps some opponents around the player's own wave.
#include <cstdint>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/Leaderboard.h"
#include "engine/core/DateTimeOffset.h"

namespace ramparion::DiskData {

class LeaderboardDAO : public BaseDAO<Leaderboard> {
  public:
    static constexpr int32_t PlayerCount = 581;
    static constexpr int32_t MinWave = 5;
    static constexpr int32_t MinFirstGenerateCeiling = 100;
    static constexpr int32_t RefreshAfterHours = 13;
    static constexpr int32_t TopGroupSize = 50;
    static constexpr int32_t RiseChancePercent = 50;
    static constexpr int32_t PlayerBand = 5;
    static constexpr int32_t FloorBelowTop = 800;

    LeaderboardDAO() = default;
    explicit LeaderboardDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    bool HaveData();
    // The board row and its opponents with random names and waves from 5 up to the remote
    // first-generation ceiling (at least 100), in one write.
    void InitFirstData();
    // True after moving the waves when the refresh is due; false, changing nothing, otherwise.
    // Due when the hours component of the time since the last refresh is 13 or more (so
    // 13:00-23:59, 37:00-47:59, ...). Reads the player's wave from IPlayerWaveSource.
    bool CheckRefresh();

    static bool IsRefreshDue(const engine::DateTimeOffset& refreshedAt,
                             const engine::DateTimeOffset& now);
};

}  // namespace ramparion::DiskData
