/*
 * Checks the simulated leaderboard: 581 opponents with random names and waves, and a refresh that
 * moves them as time passes. The tests fix the clock, the random seed, the wave ceiling and the
 * player's wave, so each outcome has known bounds. A refresh raises the 50 best opponents toward a
 * ceiling that depends on the player, then draws the rest below that group. Since the draws are
 * random, most checks compare ranges rather than exact waves.
 */
#include "data/storage/leaderboard/LeaderboardDAO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../dao/StorageFixture.h"
#include "data/config/GameConfig.h"
#include "data/storage/dao/RowNotFoundError.h"
#include "data/storage/leaderboard/LeaderboardPlayerDAO.h"
#include "engine/core/Random.h"
#include "engine/platform/FakeClock.h"
#include "state/IPlayerWaveSource.h"

namespace ramparion::DiskData {
namespace {

// Remote configuration that reports itself as ready and answers each integer key with the same
// value, which the tests use as the wave ceiling.
class RemoteCeiling : public IRemoteConfig {
  public:
    int32_t value = 400;
    FetchDataStatus Status() const override { return FetchDataStatus::FetchCompletedAndReadyToUse; }
    std::string GetStringValue(const std::string&) const override { return {}; }
    int32_t GetIntValue(const std::string&) const override { return value; }
    float GetFloatValue(const std::string&) const override { return 0; }
    double GetDoubleValue(const std::string&) const override { return 0; }
    bool GetBooleanValue(const std::string&) const override { return false; }
};

class PlayerWave : public IPlayerWaveSource {
  public:
    int32_t wave = 1;
    int32_t CurrentWave() const override { return wave; }
};

class LeaderboardDAOTest : public test::StorageFixture {
  protected:
    void SetUp() override {
        engine::Clock::SetCurrent(clock);
        // A fixed seed makes the draws repeatable; TearDown restores the default seed for tests
        // that run later in the process.
        engine::Random::Default().SetSeed(2024);
        // Without a remote source the ceiling falls back to the local default.
        GameConfig::Instance().Init(nullptr);
        IPlayerWaveSource::SetCurrent(&player);
        std::vector<PlayerNameForRandomSO::RowSO> names(3);
        names[0].Name = "Ada";
        names[1].Name = "Bo";
        names[2].Name = "Cy";
        tables->PlayerNameForRandomSO.SetRows(names);
    }
    void TearDown() override {
        // The source is a raw pointer to a member of this fixture, so it must be cleared before
        // the fixture is destroyed.
        IPlayerWaveSource::SetCurrent(nullptr);
        GameConfig::ResetForTest();
        engine::Clock::SetCurrent(nullptr);
        engine::Random::Default().SetSeed(engine::Random::DefaultSeed);
    }

    // A board refreshed at the clock's time whose opponents have the given waves (id order).
    void SeedBoard(const std::vector<int32_t>& waves) {
        auto board = std::make_shared<Leaderboard>();
        board->RefreshAtTime = clock->UtcNowOffset();
        // The row type is spelled out because it cannot be deduced from a braced list.
        Seed<Leaderboard>({board});
        std::vector<std::shared_ptr<LeaderboardPlayer>> players;
        for (size_t i = 0; i < waves.size(); ++i) {
            auto p = std::make_shared<LeaderboardPlayer>();
            // Ids start at 1 and follow the vector, so index i is opponent i + 1. The checks on
            // Waves() rely on this.
            p->Id = static_cast<int32_t>(i + 1);
            p->Name = "P" + std::to_string(i + 1);
            p->Wave = waves[i];
            players.push_back(p);
        }
        Seed<LeaderboardPlayer>(players);
    }
    std::vector<int32_t> Waves() {
        std::vector<int32_t> out;
        for (const auto& p : Rows<LeaderboardPlayer>()) out.push_back(p->Wave);
        return out;
    }
    // Waves by id: ids 1-50 start as the top group (waves 350-399), the rest below 300.
    static std::vector<int32_t> TypicalWaves() {
        std::vector<int32_t> waves;
        for (int i = 0; i < 50; ++i) waves.push_back(399 - i);
        // The remainder lies in 0 to 289, so these waves run from 5 to 294 and stay below the top
        // group's lowest, 350. Index 50, for example, gives 5 + 350 % 290 = 65.
        for (int i = 50; i < 581; ++i) waves.push_back(5 + (i * 7) % 290);
        return waves;
    }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        engine::DateTime(2024, 6, 1, 9, 0, 0, engine::DateTimeKind::Utc));
    PlayerWave player;
};

TEST_F(LeaderboardDAOTest, FirstDataByCeiling) {
    struct Case {
        std::optional<int32_t> remote;  // none: the local default 400
        int32_t min, max;
    };
    // The ceiling is exclusive, so 250 gives a best wave of 249. A remote value of 50 behaves like
    // 100, which shows that the ceiling is not allowed below 100.
    for (Case c :
         {Case{std::nullopt, 5, 399}, Case{50, 5, 99}, Case{100, 5, 99}, Case{250, 5, 249}}) {
        SCOPED_TRACE(c.max);
        RemoteCeiling remote;
        if (c.remote) {
            remote.value = *c.remote;
            GameConfig::Instance().Init(&remote);
        } else {
            GameConfig::Instance().Init(nullptr);
        }
        {
            // The cases share one database; without this, HaveData would already be true from the
            // second case on.
            Database db = Database::Open(files.Config());
            db.Write([&] {
                db.RemoveAll<Leaderboard>();
                db.RemoveAll<LeaderboardPlayer>();
            });
        }
        LeaderboardDAO dao(files.Config());
        EXPECT_FALSE(dao.HaveData());
        dao.InitFirstData();
        EXPECT_TRUE(dao.HaveData());
        EXPECT_EQ(dao.GetSingleOrDefault()->RefreshAtTime, clock->UtcNowOffset());
        auto players = LeaderboardPlayerDAO(files.Config()).GetAll();
        ASSERT_EQ(players.size(), 581u);
        std::set<std::string> names;
        for (size_t i = 0; i < players.size(); ++i) {
            EXPECT_EQ(players[i]->Id, static_cast<int32_t>(i + 1));
            names.insert(*players[i]->Name);
        }
        // Equality of the sets shows both that no name comes from outside the table and that each
        // of the three is drawn at least once.
        EXPECT_EQ(names, (std::set<std::string>{"Ada", "Bo", "Cy"}));
        auto waves = Waves();
        EXPECT_EQ(*std::min_element(waves.begin(), waves.end()), c.min);
        EXPECT_EQ(*std::max_element(waves.begin(), waves.end()), c.max);
    }
}

TEST_F(LeaderboardDAOTest, RefreshIsDueOnTheHoursComponent) {
    struct Case {
        int hours, minutes;
        bool due;
    };
    // Only the hours part of the elapsed time counts, not the total. 24:00 is one day and 0 hours,
    // so it is not due; 37:00 is one day and 13 hours, so it is. A clock set back by 11 hours
    // gives -11 and is not due either.
    for (Case c :
         {Case{0, 0, false}, Case{12, 59, false}, Case{13, 0, true}, Case{23, 59, true},
          Case{24, 0, false}, Case{36, 59, false}, Case{37, 0, true}, Case{-11, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.hours) + ":" + std::to_string(c.minutes));
        const auto at = clock->UtcNowOffset();
        const auto now = at + engine::TimeSpan(c.hours, c.minutes, 0);
        EXPECT_EQ(LeaderboardDAO::IsRefreshDue(at, now), c.due);
    }
}

TEST_F(LeaderboardDAOTest, CheckRefreshOnlyWhenDue) {
    struct Case {
        int hours, minutes;
        bool refreshed;
    };
    for (Case c : {Case{12, 59, false}, Case{13, 0, true}, Case{24, 0, false}, Case{37, 0, true}}) {
        SCOPED_TRACE(c.hours);
        {
            Database db = Database::Open(files.Config());
            db.Write([&] {
                db.RemoveAll<Leaderboard>();
                db.RemoveAll<LeaderboardPlayer>();
            });
        }
        // The clock keeps moving from case to case, so the board is seeded again at the current
        // time and each case measures its own elapsed time.
        SeedBoard(TypicalWaves());
        const std::string before = Snapshot();
        clock->Advance(engine::TimeSpan(c.hours, c.minutes, 0));
        LeaderboardDAO dao(files.Config());
        EXPECT_EQ(dao.CheckRefresh(), c.refreshed);
        if (c.refreshed) {
            EXPECT_EQ(dao.GetSingleOrDefault()->RefreshAtTime, clock->UtcNowOffset());
            EXPECT_NE(Waves(), TypicalWaves());
            // Just refreshed: not due again.
            EXPECT_FALSE(dao.CheckRefresh());
        } else {
            // A check that is not due must write nothing at all, not even a new refresh time.
            EXPECT_EQ(Snapshot(), before);
        }
    }
}

// The top group rises toward the ceiling and never falls; the rest is drawn below it.
void ExpectRefreshed(const std::vector<int32_t>& before, const std::vector<int32_t>& after,
                     int32_t ceilingExclusive, int32_t restMin) {
    // Starts at the largest value so that the first opponent sets the minimum.
    int32_t newFloor = INT32_MAX;
    int risen = 0;
    for (size_t i = 0; i < 50; ++i) {
        EXPECT_GE(after[i], before[i]) << "top opponent " << i + 1;
        // An opponent already at or above the ceiling may keep its wave but not rise. With ceiling
        // 399 and wave 399 the bound is 400, so only 399 passes.
        EXPECT_LT(after[i], std::max(ceilingExclusive, before[i] + 1)) << "top opponent " << i + 1;
        risen += after[i] > before[i];
        newFloor = std::min(newFloor, after[i]);
    }
    // The checks above would also pass if nobody moved, so at least one rise is required.
    EXPECT_GT(risen, 0);
    for (size_t i = 50; i < after.size(); ++i) {
        EXPECT_GE(after[i], restMin) << "opponent " << i + 1;
        // The rest must stay under the lowest wave of the group after its refresh, not before it.
        EXPECT_LT(after[i], newFloor) << "opponent " << i + 1;
    }
}

TEST_F(LeaderboardDAOTest, PlayerBehindTheBestKeepsTheBoardBelowItsTop) {
    SeedBoard(TypicalWaves());
    player.wave = 120;
    clock->Advance(engine::TimeSpan::FromHours(13));
    ASSERT_TRUE(LeaderboardDAO(files.Config()).CheckRefresh());
    // The player at 120 is behind the best opponent at 399, so that wave is the exclusive ceiling:
    // the best keeps 399 and the others reach 398 at most.
    ExpectRefreshed(TypicalWaves(), Waves(), 399, 5);
}

TEST_F(LeaderboardDAOTest, PlayerAheadDrawsTheCeilingAroundTheirWave) {
    SeedBoard(TypicalWaves());
    player.wave = 600;
    clock->Advance(engine::TimeSpan::FromHours(13));
    ASSERT_TRUE(LeaderboardDAO(files.Config()).CheckRefresh());
    auto after = Waves();
    // The ceiling now follows the player's 600 instead of the old best, and no opponent may pass
    // 603.
    ExpectRefreshed(TypicalWaves(), after, 604, 5);
    EXPECT_GT(*std::max_element(after.begin(), after.begin() + 50), 399);
}

TEST_F(LeaderboardDAOTest, AnInvertedRangeGivesItsLowerBound) {
    // The top group spans far more than 800 waves: the floor top - 800 lies above it.
    std::vector<int32_t> waves(581, 5);
    // The best wave 2000 puts the lower bound at 2000 - 800 = 1200, while the other top waves
    // start at 1001. With the typical board, 399 - 800 is negative and the minimum 5 applies
    // instead.
    waves[0] = 2000;
    for (int i = 1; i < 50; ++i) waves[i] = 1000 + i;
    SeedBoard(waves);
    player.wave = 3000;
    clock->Advance(engine::TimeSpan::FromHours(13));
    ASSERT_TRUE(LeaderboardDAO(files.Config()).CheckRefresh());
    auto after = Waves();
    // An empty range must not fail or swap its ends; each remaining opponent gets exactly 1200.
    for (size_t i = 50; i < after.size(); ++i) EXPECT_EQ(after[i], 1200) << "opponent " << i + 1;
}

TEST_F(LeaderboardDAOTest, RefreshWithoutABoardOrOpponentsRaises) {
    clock->Advance(engine::TimeSpan::FromHours(13));
    EXPECT_THROW(LeaderboardDAO(files.Config()).CheckRefresh(), RowNotFoundError);
    // Now a board exists but has no opponents. The clock must move on after seeding, or the
    // refresh would not be due and nothing would be raised.
    SeedBoard({});
    clock->Advance(engine::TimeSpan::FromHours(13));
    EXPECT_THROW(LeaderboardDAO(files.Config()).CheckRefresh(), RowNotFoundError);
}

}  // namespace
}  // namespace ramparion::DiskData
