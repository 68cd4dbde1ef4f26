/*
 * Builds a board of generated opponents and later shifts their waves relative to the player's.
 * InitFirstData must have run before CheckRefresh, which needs both the board row and its players.
 * A refresh sorts the players by wave, lets part of the top group rise, then redraws everyone
 * below it. The new refresh time is stored in the same Update as the waves.
 */
#include "data/storage/leaderboard/LeaderboardDAO.h"

#include <algorithm>
#include <vector>

#include "data/config/DatabaseConfigManager.h"
#include "data/config/GameConfig.h"
#include "data/config/GameConfigKey.h"
#include "data/storage/dao/DaoRows.h"
#include "data/storage/leaderboard/LeaderboardPlayerDAO.h"
#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "state/IPlayerWaveSource.h"

namespace ramparion::DiskData {

bool LeaderboardDAO::HaveData() {
    return FirstOrDefault() != nullptr;
}

void LeaderboardDAO::InitFirstData() {
    // The configured ceiling counts only above 100: a value of 0 gives 100, a value of 250 gives
    // 250. This also keeps the upper bound above MinWave.
    const int32_t maxWave = std::max(
        MinFirstGenerateCeiling,
        GameConfig::Instance().GetIntValue(GameConfigKey::LeaderboarMaxWaveForFirstGenerate));
    const DatabaseConfigManager& tables = DatabaseConfigManager::Instance();
    engine::Random& random = engine::Random::Default();
    Update([&] {
        auto board = std::make_shared<Leaderboard>();
        // Counting starts at creation, so a new board is not refreshed at once.
        board->RefreshAtTime = engine::Clock::Current().UtcNowOffset();
        DbInstance.Add(board);
        for (int32_t id = 1; id <= PlayerCount; ++id) {
            auto player = std::make_shared<LeaderboardPlayer>();
            player->Id = id;
            player->Name = tables.RandomPlayerName();
            player->Wave = random.Range(MinWave, maxWave);
            DbInstance.Add(player);
        }
    });
}

bool LeaderboardDAO::IsRefreshDue(const engine::DateTimeOffset& refreshedAt,
                                  const engine::DateTimeOffset& now) {
    // The hours component, not the total: whole days do not count.
    return (now - refreshedAt).Hours() >= RefreshAfterHours;
}

bool LeaderboardDAO::CheckRefresh() {
    auto board = DaoRows::First<Leaderboard>(DbInstance);
    if (!IsRefreshDue(board->RefreshAtTime, engine::Clock::Current().UtcNowOffset())) return false;

    LeaderboardPlayerDAO playerDao(DbConfig);
    auto players = playerDao.GetAll();
    // The code below takes players.front(), which is undefined on an empty list.
    if (players.empty()) throw RowNotFoundError("The leaderboard has no players");
    // Highest wave first, so the first topCount entries form the top group and front() is the
    // leader.
    std::stable_sort(players.begin(), players.end(),
                     [](const auto& a, const auto& b) { return a->Wave > b->Wave; });
    const size_t topCount = std::min<size_t>(TopGroupSize, players.size());

    const int32_t top = players.front()->Wave;
    int32_t maxWaveForGenerator = top;
    int32_t minWaveForGenerator = MinWave;
    engine::Random& random = engine::Random::Default();
    const int32_t currentWave = IPlayerWaveSource::Current().CurrentWave();
    // The player has passed the leader, so the ceiling moves to the player's wave. With top 900
    // and the player at 1000, the ceiling is drawn around 1000 (bounds 995 and 1005) and the floor
    // becomes 100; with top 300 the floor would be -500 and is held at 5.
    if (top < currentWave) {
        maxWaveForGenerator = random.Range(currentWave - PlayerBand, currentWave + PlayerBand);
        minWaveForGenerator = std::max(top - FloorBelowTop, MinWave);
    }

    // Scans the whole group instead of taking its last entry, because the rises below change waves
    // without sorting again.
    auto lowestOfTop = [&] {
        int32_t lowest = players.front()->Wave;
        for (size_t i = 0; i < topCount; ++i) lowest = std::min(lowest, players[i]->Wave);
        return lowest;
    };
    Update([&] {
        // Taken once before the loop, so each rise is drawn from the same floor whatever happened
        // to earlier players.
        const int32_t topFloor = lowestOfTop();
        for (size_t i = 0; i < topCount; ++i) {
            if (random.Range(1, 101) > RiseChancePercent) continue;
            const int32_t candidate = random.Range(topFloor, maxWaveForGenerator);
            // Top players never drop: a candidate of 500 lifts a player at 450 and leaves one at
            // 600 as it is.
            if (players[i]->Wave < candidate) players[i]->Wave = candidate;
        }
        // An inverted range (a top group spanning more than 800 waves) gives its lower bound.
        const int32_t newTopFloor = lowestOfTop();
        // Everyone below the top group gets a fresh wave unrelated to the old one, with the
        // group's new lowest wave as upper bound.
        for (size_t i = topCount; i < players.size(); ++i)
            players[i]->Wave = random.Range(minWaveForGenerator, newTopFloor);
        board->RefreshAtTime = engine::Clock::Current().UtcNowOffset();
    });
    return true;
}

}  // namespace ramparion::DiskData
