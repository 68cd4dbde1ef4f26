/*
 * Checks how claiming days rewrites the stored daily reward schedule. Days whose number matches
 * take their claimed flag and rewards from the argument, the others stay as they were, and the
 * claim date becomes the current local day. A fake clock supplies that day, and one seeded
 * schedule with days 1 to 3 is the starting point. Without a schedule row the claim throws and
 * nothing is written.
 */
#include "data/storage/dao/DailyRewardDAO.h"

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "data/storage/dao/RowNotFoundError.h"
#include "engine/platform/FakeClock.h"

namespace ramparion::DiskData {
namespace {

class DailyRewardDAOTest : public test::StorageFixture {
  protected:
    void SetUp() override {
        engine::Clock::SetCurrent(clock);
        auto reward = std::make_shared<DailyReward>();
        // The amounts 100, 200 and 300 differ by day, so a reward that ended up under the wrong
        // day would be noticed.
        for (int n : {1, 2, 3}) {
            auto day = std::make_shared<DailyRewardDay>();
            day->Day = n;
            auto res = std::make_shared<DailyRewardDayResource>();
            res->ResourceId = 2;
            res->ResourceAmount = 100 * n;
            day->Resources.push_back(res);
            reward->Days.push_back(day);
        }
        Seed<DailyReward>({reward});
    }
    // The current clock is static state, so it is cleared here to keep this test's fake time out
    // of later tests.
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }

    static GameData::DailyRewardDay Day(int n, bool claimed,
                                        std::vector<GameData::ResourceWithMultiFactor> rewards) {
        GameData::DailyRewardDay day;
        day.Day = n;
        day.IsClaimed = claimed;
        day.ResourceWithMultiFactors = std::move(rewards);
        return day;
    }
    // 23:30 UTC is already the next day in Berlin (UTC+1 in winter).
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        engine::DateTime(2024, 1, 9, 23, 30, 0, engine::DateTimeKind::Utc), "Europe/Berlin");
};

TEST_F(DailyRewardDAOTest, ClaimDayCopiesMatchingDaysAndStampsToday) {
    DailyRewardDAO dao(files.Config());
    // Day 2 matches and has its one reward replaced by two. Day 9 is not in the schedule, so it is
    // passed over without an error and adds nothing.
    dao.ClaimDay({Day(2, true, {{GameData::Resource(1, 7), 3}, {GameData::Resource(3, 9), 0}}),
                  Day(9, true, {{GameData::Resource(1, 1), 0}})});
    auto reward = dao.GetSingleOrDefault();
    ASSERT_EQ(reward->Days.size(), 3u);
    EXPECT_FALSE(reward->Days[0]->IsClaimed);
    ASSERT_EQ(reward->Days[0]->Resources.size(), 1u);
    EXPECT_EQ(reward->Days[0]->Resources[0]->ResourceAmount, 100);
    const auto& day2 = *reward->Days[1];
    EXPECT_TRUE(day2.IsClaimed);
    ASSERT_EQ(day2.Resources.size(), 2u);
    EXPECT_EQ(day2.Resources[0]->ResourceId, 1);
    EXPECT_EQ(day2.Resources[0]->ResourceAmount, 7);
    EXPECT_EQ(day2.Resources[0]->MultiFactor, 3);
    EXPECT_EQ(day2.Resources[1]->ResourceId, 3);
    EXPECT_EQ(reward->Days[2]->Resources[0]->ResourceAmount, 300);
    // The replaced reward row is gone from its table, not left behind unlinked.
    EXPECT_EQ(Rows<DailyRewardDayResource>().size(), 4u);
    // 23:30 UTC plus one hour is 00:30 on 10 January, so the stamp is midnight of the 10th at
    // +01:00, not the 9th.
    const engine::DateTimeOffset today(engine::DateTime(2024, 1, 10),
                                       engine::TimeSpan::FromHours(1));
    EXPECT_TRUE(reward->DateClaimed.EqualsExact(today)) << reward->DateClaimed.ToString();
}

TEST_F(DailyRewardDAOTest, ClaimDayWithoutMatchingDaysOnlyStampsTheDate) {
    DailyRewardDAO dao(files.Config());
    auto before = dao.GetSingleOrDefault();
    // Copied out as plain numbers, so the later comparison does not depend on the row objects read
    // before the claim.
    std::vector<int64_t> amounts;
    for (const auto& d : before->Days) amounts.push_back(d->Resources[0]->ResourceAmount);
    dao.ClaimDay({Day(7, true, {})});
    auto after = dao.GetSingleOrDefault();
    for (size_t i = 0; i < after->Days.size(); ++i) {
        EXPECT_FALSE(after->Days[i]->IsClaimed);
        EXPECT_EQ(after->Days[i]->Resources[0]->ResourceAmount, amounts[i]);
    }
    EXPECT_NE(after->DateClaimed, engine::DateTimeOffset());
}

TEST_F(DailyRewardDAOTest, ClaimDayWithoutTheRowRaises) {
    {
        Database db = Database::Open(files.Config());
        db.Write([&] { db.RemoveAll<DailyReward>(); });
    }
    const std::string before = Snapshot();
    DailyRewardDAO dao(files.Config());
    EXPECT_THROW(dao.ClaimDay({Day(1, true, {})}), RowNotFoundError);
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace ramparion::DiskData
