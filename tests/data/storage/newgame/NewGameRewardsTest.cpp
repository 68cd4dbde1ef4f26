/*
 * Replaces config tables with small handmade rows and checks what the reward builders make of
 * them. The ads chain is tested by level band, the daily rewards by how many rows each day pays,
 * and the wheel by slot order and amount range. Randomly drawn results are built many times over
 * and checked against rules that each draw must meet, while missing table rows have to end in a
 * runtime_error.
 */
#include "data/storage/newgame/NewGameRewards.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "NewGameFixture.h"

namespace ramparion {
namespace {

class NewGameRewardsTest : public test::NewGameFixture {
  protected:
    // Gives a row with three bands: levels up to 5 pay 100 with factor 1, levels up to 10 pay 200
    // with factor 2, and higher levels fall through to the unnumbered columns, 300 with factor 3.
    static AdsChainRowSO::RowType ChainRow(int32_t row) {
        AdsChainRowSO::RowType r;
        r.Row = row;
        r.ResourceId = 2;
        r.Amount = 300;
        r.MultiFactor = 3;
        r.Amount2 = 100;
        r.MultiFactor2 = 1;
        r.MaxLevel2 = 5;
        r.Amount3 = 200;
        r.MultiFactor3 = 2;
        r.MaxLevel3 = 10;
        return r;
    }
    // Both ends of the amount range are inclusive, so equal values for min and max fix the amount.
    static DailyRewardRowSO::RowType DayRow(int32_t day, int32_t resource, int32_t min,
                                            int32_t max) {
        DailyRewardRowSO::RowType r;
        r.Day = day;
        r.ResourceId = resource;
        r.AmountMin = min;
        r.AmountMax = max;
        return r;
    }
};

TEST_F(NewGameRewardsTest, AdsChainRewardsFollowThePlayersLevelBand) {
    tables->AdsChainRowSO.SetRows({ChainRow(1), ChainRow(2)});
    struct Case {
        int32_t level;
        int64_t amount;
        int32_t multi;
    };
    // The levels sit on both sides of each limit: 5 and 10 still belong to the lower band, 6 and
    // 11 are the first of the next.
    for (const Case c :
         {Case{1, 100, 1}, Case{5, 100, 1}, Case{6, 200, 2}, Case{10, 200, 2}, Case{11, 300, 3}}) {
        auto chain = NewGameRewards::AdsChainRows(*tables, c.level);
        ASSERT_EQ(chain.size(), 2u);
        for (size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(chain[i].Row, static_cast<int32_t>(i + 1));
            EXPECT_FALSE(chain[i].IsClaimed);
            EXPECT_EQ(chain[i].Resource.ResourceId, 2);
            EXPECT_EQ(chain[i].Resource.Amount, c.amount) << "level " << c.level;
            EXPECT_EQ(chain[i].MultiFactor, c.multi) << "level " << c.level;
        }
    }
}

TEST_F(NewGameRewardsTest, AChainRowNumberWithoutRowsFails) {
    // Row 2 is absent between 1 and 3. The gap must raise an error and not yield a shorter chain.
    tables->AdsChainRowSO.SetRows({ChainRow(1), ChainRow(3)});
    EXPECT_THROW(NewGameRewards::AdsChainRows(*tables, 1), std::runtime_error);
}

TEST_F(NewGameRewardsTest, DaysBeforeTheSeventhPayOnceAndLaterDaysFourDifferentRows) {
    std::vector<DailyRewardRowSO::RowType> rows;
    for (int32_t day = 1; day <= 6; ++day) rows.push_back(DayRow(day, 1, 5, 5));
    // Day 7 gets five candidate rows for four places, so every draw has to leave one out.
    for (int32_t resource = 1; resource <= 5; ++resource) rows.push_back(DayRow(7, resource, 1, 3));
    tables->DailyRewardRowSO.SetRows(rows);
    // One run could pass by luck. If rows were drawn with repetition, four picks out of five would
    // all differ in only 5*4*3*2 / 625, about 19 percent of runs, so twenty passes in a row would
    // be next to impossible.
    for (int run = 0; run < 20; ++run) {
        auto days = NewGameRewards::DailyRewardDays(*tables);
        ASSERT_EQ(days.size(), 7u);
        for (int32_t d = 1; d <= 6; ++d) {
            const auto& day = days[static_cast<size_t>(d - 1)];
            EXPECT_EQ(day.Day, d);
            EXPECT_FALSE(day.IsClaimed);
            ASSERT_EQ(day.ResourceWithMultiFactors.size(), 1u);
            EXPECT_EQ(day.ResourceWithMultiFactors[0].Resource.Amount, 5);
        }
        // The set folds repeated resource ids together, so a size of 4 means four different rows
        // were paid.
        std::set<int32_t> resources;
        for (const auto& reward : days[6].ResourceWithMultiFactors) {
            resources.insert(reward.Resource.ResourceId);
            EXPECT_GE(reward.Resource.Amount, 1);
            EXPECT_LE(reward.Resource.Amount, 3);
        }
        EXPECT_EQ(resources.size(), 4u);
    }
}

TEST_F(NewGameRewardsTest, ABigDayWithFewerThanFourRowsFails) {
    // Day 7 has three rows where four different ones are needed, while days 1 to 6 are complete,
    // which leaves the big day as the only cause of the error.
    tables->DailyRewardRowSO.SetRows({DayRow(1, 1, 1, 1), DayRow(2, 1, 1, 1), DayRow(3, 1, 1, 1),
                                      DayRow(4, 1, 1, 1), DayRow(5, 1, 1, 1), DayRow(6, 1, 1, 1),
                                      DayRow(7, 1, 1, 1), DayRow(7, 2, 1, 1), DayRow(7, 3, 1, 1)});
    EXPECT_THROW(NewGameRewards::DailyRewardDays(*tables), std::runtime_error);
}

TEST_F(NewGameRewardsTest, WheelSlotsKeepTableOrderWithAmountsInRange) {
    std::vector<LuckyWheelSlotSO::RowType> rows(3);
    // Slot numbers run down from 3 to 1 while resource ids run up, so sorting by slot would be
    // noticed. The amount ranges are 0 to 4, 10 to 14 and 20 to 24 and never overlap, which ties
    // each amount to its own row.
    for (int32_t i = 0; i < 3; ++i) {
        rows[static_cast<size_t>(i)].Slot = 3 - i;
        rows[static_cast<size_t>(i)].ResourceId = i + 1;
        rows[static_cast<size_t>(i)].AmountMin = 10 * i;
        rows[static_cast<size_t>(i)].AmountMax = 10 * i + 4;
        rows[static_cast<size_t>(i)].MultiFactor = i;
    }
    tables->LuckyWheelSlotSO.SetRows(rows);
    std::set<int64_t> seen;
    // Sixty runs are enough to see both ends of the first range: with five equally likely values,
    // a given one is missed with a chance of 0.8^60, roughly two in a million.
    for (int run = 0; run < 60; ++run) {
        auto slots = NewGameRewards::LuckyWheelSlots(*tables);
        ASSERT_EQ(slots.size(), 3u);
        for (int32_t i = 0; i < 3; ++i) {
            const auto& slot = slots[static_cast<size_t>(i)];
            EXPECT_EQ(slot.Slot, 3 - i);
            EXPECT_EQ(slot.Resource.ResourceId, i + 1);
            EXPECT_GE(slot.Resource.Amount, 10 * i);
            EXPECT_LE(slot.Resource.Amount, 10 * i + 4);
            EXPECT_EQ(slot.MultiFactor, i);
        }
        seen.insert(slots[0].Resource.Amount);
    }
    // Both ends of the range come up.
    EXPECT_TRUE(seen.count(0) && seen.count(4));
}

}  // namespace
}  // namespace ramparion
