// The resets of the three reward schedules: each replaces its table and child tables by a fresh
// schedule from the shipped tables, and a failed draw keeps the old rows.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "../newgame/NewGameFixture.h"
#include "data/storage/dao/AdsChainDAO.h"
#include "data/storage/dao/DailyRewardDAO.h"
#include "data/storage/dao/LuckyWheelDAO.h"
#include "data/storage/newgame/NewGameCreators.h"

namespace ramparion::DiskData {
namespace {

using engine::DateTimeOffset;

// Starts from a complete new game instead of hand-made rows, so the resets have a real schedule to
// replace.
class RewardScheduleResetsTest : public test::NewGameFixture {
  protected:
    void SetUp() override { CreateNewGame(); }
    // Midnight of the clock's current day with its local offset, which is the form the schedules
    // store their dates in. It follows the fake clock, so call it after advancing the time.
    DateTimeOffset LocalToday() const {
        const DateTimeOffset now = clock->NowOffset();
        return DateTimeOffset(now.Date(), now.Offset());
    }
};

TEST_F(RewardScheduleResetsTest, ResetsReplaceAPlayedScheduleWithAFreshOne) {
    const auto config = files.Config();
    // Played a little, two days ago.
    AdsChainDAO(config).ClaimRow(1);
    AdsChainDAO(config).SetTimeStartCountdown(clock->UtcNowOffset());
    {
        DailyRewardDAO daily(config);
        auto days = daily.GetFirstOrDefault()->Days;
        std::vector<GameData::DailyRewardDay> claimed;
        // Claims every stored day with an empty reward list. Claiming copies that list, so the
        // days lose their rewards, and finding rewards after the reset proves the days are fresh.
        for (const auto& day : days) claimed.push_back({day->Day, true, {}});
        daily.ClaimDay(claimed);
    }
    LuckyWheelDAO(config).SetRemainedQuota(0);
    // Moves the clock on, so that a start date left over from the new game no longer equals today.
    clock->Advance(engine::TimeSpan::FromDays(2));

    AdsChainDAO(config).Reset();
    DailyRewardDAO(config).Reset();
    LuckyWheelDAO(config).Reset();

    auto chains = Rows<AdsChain>();
    ASSERT_EQ(chains.size(), 1u);
    // The countdown was started above, so this value can come only from the reset.
    EXPECT_EQ(chains[0]->TimeStartCountdownUtc, DateTimeOffset::MinValue());
    EXPECT_FALSE(chains[0]->Rows.empty());
    for (const auto& row : chains[0]->Rows) EXPECT_FALSE(row->IsClaimed);
    // Compares the whole child table with the rows of the one chain; rows left from the old chain
    // would make the table larger.
    EXPECT_EQ(Rows<AdsChainRow>().size(), chains[0]->Rows.size());

    auto rewards = Rows<DailyReward>();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(rewards[0]->StartDate.EqualsExact(LocalToday()));
    EXPECT_EQ(rewards[0]->DateClaimed, DateTimeOffset::MinValue());
    // Summed over the days, so the total can be compared with the child table below.
    size_t resources = 0;
    for (const auto& day : rewards[0]->Days) {
        EXPECT_FALSE(day->IsClaimed);
        EXPECT_FALSE(day->Resources.empty()) << day->Day;
        resources += day->Resources.size();
    }
    // The old cycle's days and rewards are gone, not orphaned.
    EXPECT_EQ(Rows<DailyRewardDay>().size(), rewards[0]->Days.size());
    EXPECT_EQ(Rows<DailyRewardDayResource>().size(), resources);

    auto wheels = Rows<LuckyWheel>();
    ASSERT_EQ(wheels.size(), 1u);
    EXPECT_TRUE(wheels[0]->DateInQuota.EqualsExact(LocalToday()));
    EXPECT_EQ(wheels[0]->RemainedQuota, NewGameCreators::NEW_LUCKY_WHEEL_QUOTA);
    // One slot for each row of the shipped table, and the next check rules out slots left from the
    // old wheel.
    EXPECT_EQ(wheels[0]->Slots.size(), tables->LuckyWheelSlotSO.Rows().size());
    EXPECT_EQ(Rows<LuckyWheelSlot>().size(), wheels[0]->Slots.size());
}

TEST_F(RewardScheduleResetsTest, AFailedDrawKeepsTheOldRows) {
    // Each case pairs the damage to a shipped table with the reset that reads it. The lambdas
    // capture by reference, which holds because they run before the test returns.
    struct Case {
        const char* what;
        std::function<void()> breakTable;
        std::function<void()> reset;
    };
    const auto config = files.Config();
    const Case cases[] = {
        {"ads chain with a row number missing",
         [&] {
             auto rows = tables->AdsChainRowSO.Rows();
             // Every row number moves up by one, so the lowest number is no longer present.
             for (auto& row : rows) row.Row += 1;
             tables->AdsChainRowSO.SetRows(rows);
         },
         [&] { AdsChainDAO(config).Reset(); }},
        {"daily reward with days that have no rows",
         [&] {
             DailyRewardRowSO::RowType row;
             // Day 7 is the only day left with a row, so the draw finds nothing for the others.
             row.Day = 7;
             tables->DailyRewardRowSO.SetRows({row});
         },
         [&] { DailyRewardDAO(config).Reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The damage is to the static tables and not to the stored data, so the snapshot may come
        // first. The tables are not repaired between cases, which works because each case breaks a
        // different one.
        const std::string before = Snapshot();
        c.breakTable();
        EXPECT_THROW(c.reset(), std::runtime_error);
        EXPECT_EQ(Snapshot(), before);
    }
}

}  // namespace
}  // namespace ramparion::DiskData
