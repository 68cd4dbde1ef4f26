/*
 * Tests how a daily reward cycle is created, claimed, saved, replaced and reset. A test sets a
 * local Berlin time on a fake clock, calls LoadFromDb so that the singleton reads the stored cycle
 * or draws a new one, claims days, then moves the clock and loads again. The clock has to be set
 * before the load, because the load weighs today's local date against the stored claim date.
 * Results are checked in the singleton's public fields and, through Stored, in the database.
 */
#include "state/GD_DailyReward.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "StateFixture.h"
#include "data/storage/records/DailyReward.h"
#include "data/storage/records/DailyRewardDay.h"
#include "data/storage/records/DailyRewardDayResource.h"
#include "engine/platform/FakeClock.h"

namespace ramparion {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DateTimeOffset;
using engine::TimeSpan;

// A seven-day cycle on a clock in Berlin, where the nights of 30 March and 26 October 2025 are
// 23 and 25 hours long.
class DailyRewardFixture : public test::StateFixture {
  protected:
    // Days 1 to 6 have one row each, giving 10 times the day of resource 2. Day 7 has five rows
    // for resources 1 to 5, one more than the four it draws, so its choice can differ between
    // draws.
    void SetUp() override {
        std::vector<DailyRewardRowSO::RowType> rows;
        for (int32_t day = 1; day <= 6; ++day) rows.push_back(Row(day, 2, 10 * day));
        for (int32_t resource = 1; resource <= 5; ++resource) rows.push_back(Row(7, resource, 5));
        tables->DailyRewardRowSO.SetRows(rows);
        engine::Clock::SetCurrent(clock);
    }
    // The current clock is shared by the whole process, so a later test could otherwise still read
    // this fixture's time.
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }

    static DailyRewardRowSO::RowType Row(int32_t day, int32_t resource, int32_t amount) {
        DailyRewardRowSO::RowType row;
        row.Day = day;
        row.ResourceId = resource;
        row.AmountMin = amount;
        row.AmountMax = amount;
        return row;
    }
    // Local wall time in Berlin.
    void SetLocal(int y, int mo, int d, int h, int mi) {
        // The clock's own zone does the conversion: 10:30 on 10 March 2025 becomes 09:30 UTC.
        clock->Set(clock->ToUtc(DateTime(y, mo, d, h, mi, 0, DateTimeKind::Local)));
    }
    static DateTimeOffset LocalMidnight(int y, int mo, int d, int offsetHours) {
        return DateTimeOffset(DateTime(y, mo, d), TimeSpan::FromHours(offsetHours));
    }
    // A cycle started and its last day claimed at the current local time.
    void ClaimWholeCycle() {
        reward().LoadFromDb();
        reward().ClaimDay({1, 2, 3, 4, 5, 6, 7});
    }
    static GD_DailyReward& reward() { return GD_DailyReward::Instance(); }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        DateTime(2025, 3, 10, 9, 0, 0, DateTimeKind::Utc), "Europe/Berlin");
};

TEST_F(DailyRewardFixture, AFirstLoadWritesAFreshCycleStartingToday) {
    SetLocal(2025, 3, 10, 10, 30);
    reward().LoadFromDb();
    EXPECT_TRUE(reward().StartDate.EqualsExact(LocalMidnight(2025, 3, 10, 1)));
    EXPECT_EQ(reward().DateClaimed, DateTimeOffset::MinValue());
    ASSERT_EQ(reward().Days.size(), 7u);
    for (const auto& day : reward().Days) {
        EXPECT_FALSE(day.IsClaimed);
        EXPECT_EQ(day.ResourceWithMultiFactors.size(), day.Day < 7 ? 1u : 4u) << day.Day;
    }
    // Index 2 is day 3, whose single row gives 10 * 3 = 30 of resource 2.
    EXPECT_EQ(reward().Days[2].ResourceWithMultiFactors[0].Resource, GameData::Resource(2, 30));
    EXPECT_EQ(Stored<DiskData::DailyReward>().size(), 1u);
}

TEST_F(DailyRewardFixture, ClaimedDaysAndTheClaimDateAreSaved) {
    SetLocal(2025, 3, 10, 23, 50);
    reward().LoadFromDb();
    // A copy, since the object is discarded below. Day 7's random choice must come back from
    // storage, not be drawn again.
    const auto drawn = reward().Days;
    // Day 42 is not in the table; the checks below expect it to be ignored without an extra day.
    reward().ClaimDay({1, 2, 42});
    GD_DailyReward::ResetForTest();
    reward().LoadFromDb();
    EXPECT_TRUE(reward().DateClaimed.EqualsExact(LocalMidnight(2025, 3, 10, 1)));
    ASSERT_EQ(reward().Days.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(reward().Days[i].IsClaimed, i < 2) << i;
        EXPECT_EQ(reward().Days[i].ResourceWithMultiFactors, drawn[i].ResourceWithMultiFactors);
    }
}

// The cycle ends only on the first load of a later local calendar date after its last day was
// claimed; the Berlin DST nights must neither lose nor add a day.
TEST_F(DailyRewardFixture, ACycleEndsOnTheFirstLoadOfALaterCalendarDayAfterTheLastClaim) {
    struct Time {
        int y, mo, d, h, mi;
    };
    struct Case {
        const char* what;
        Time claim;
        bool claimLastDay;
        Time reload;
        bool replaced;
    };
    // The fall-back day shows why hours cannot be counted: its midnight (+02:00) is 22:00 UTC on
    // 25 October and 23:00 that evening (+01:00) is 22:00 UTC on the 26th, so 24 hours have passed
    // while the local date is the same.
    const Case cases[] = {
        {"same day, a minute before midnight",
         {2025, 3, 10, 0, 5},
         true,
         {2025, 3, 10, 23, 59},
         false},
        {"next day, just after midnight", {2025, 3, 10, 23, 59}, true, {2025, 3, 11, 0, 1}, true},
        {"last day unclaimed, a month later",
         {2025, 3, 10, 12, 0},
         false,
         {2025, 4, 10, 12, 0},
         false},
        {"clock set back a day", {2025, 3, 10, 12, 0}, true, {2025, 3, 9, 12, 0}, false},
        // Today's midnight (+02:00) lies only 23 hours after the claim day's (+01:00).
        {"after the spring-forward night", {2025, 3, 29, 23, 0}, true, {2025, 3, 30, 10, 0}, true},
        {"on the spring-forward day itself",
         {2025, 3, 30, 1, 30},
         true,
         {2025, 3, 30, 22, 0},
         false},
        {"on the fall-back day itself", {2025, 10, 26, 1, 0}, true, {2025, 10, 26, 23, 0}, false},
        {"after the fall-back night", {2025, 10, 25, 22, 0}, true, {2025, 10, 26, 8, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Database db = Db();
        // Clears the previous case's rows, children before their parent, so that the load below
        // starts a new cycle instead of picking up an old one.
        db.Write([&] {
            db.RemoveAll<DiskData::DailyRewardDayResource>();
            db.RemoveAll<DiskData::DailyRewardDay>();
            db.RemoveAll<DiskData::DailyReward>();
        });
        SetLocal(c.claim.y, c.claim.mo, c.claim.d, c.claim.h, c.claim.mi);
        reward().LoadFromDb();
        const DateTimeOffset started = reward().StartDate;
        // Day 1 is claimed either way, so a claimed first day after the reload shows that the old
        // cycle was kept.
        reward().ClaimDay(c.claimLastDay ? std::vector<int32_t>{1, 7} : std::vector<int32_t>{1});

        SetLocal(c.reload.y, c.reload.mo, c.reload.d, c.reload.h, c.reload.mi);
        reward().LoadFromDb();
        if (c.replaced) {
            EXPECT_EQ(reward().DateClaimed, DateTimeOffset::MinValue());
            EXPECT_EQ(reward().StartDate.Date(), DateTime(c.reload.y, c.reload.mo, c.reload.d));
            for (const auto& day : reward().Days) EXPECT_FALSE(day.IsClaimed) << day.Day;
        } else {
            EXPECT_EQ(reward().StartDate, started);
            EXPECT_NE(reward().DateClaimed, DateTimeOffset::MinValue());
            EXPECT_TRUE(reward().Days.front().IsClaimed);
        }
    }
}

TEST_F(DailyRewardFixture, ResetStartsANewCycleAtOnce) {
    SetLocal(2025, 3, 10, 12, 0);
    ClaimWholeCycle();
    // The date has not changed since the claim, so a plain load would keep this cycle; the reset
    // replaces it regardless.
    reward().ResetDailyReward();
    EXPECT_EQ(reward().DateClaimed, DateTimeOffset::MinValue());
    for (const auto& day : reward().Days) EXPECT_FALSE(day.IsClaimed);
    EXPECT_EQ(Stored<DiskData::DailyReward>().size(), 1u);
}

TEST_F(DailyRewardFixture, AFailedDrawKeepsTheStoredCycle) {
    SetLocal(2025, 3, 10, 12, 0);
    ClaimWholeCycle();
    // Day 7 can no longer draw four different rows.
    tables->DailyRewardRowSO.SetRows({Row(1, 2, 10), Row(7, 2, 5)});
    SetLocal(2025, 3, 11, 12, 0);
    // A day after the final claim the load has to draw a new cycle, and that draw throws. The old
    // record must survive complete, so that a bad table does not cost the player the stored cycle.
    EXPECT_THROW(reward().LoadFromDb(), std::runtime_error);
    auto stored = Stored<DiskData::DailyReward>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->Days.size(), 7u);
    EXPECT_TRUE(stored[0]->Days.back()->IsClaimed);
}

}  // namespace
}  // namespace ramparion
