/*
 * Checks the daily reward popup from the tiles on screen to the gold in the inventory: which day
 * has the focus, which can be claimed, what a claim pays and what outlives a restart. The fixture
 * fills the reward table, then a test sets the clock, loads GD_DailyReward, opens the popup and
 * taps tiles through the driver. The clock has to be set before the load, because a fresh cycle
 * starts on the day it is loaded. The popup takes the date when it opens, so tests move the clock
 * first and open afterwards.
 */
#include "screens/town/DailyReward.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "framework/popups/ReferencePopup.h"
#include "framework/widgets/YouGotReward.h"
#include "services/ScreenPopupFixture.h"
#include "state/GD_DailyReward.h"

namespace ramparion {
namespace {

constexpr int32_t kGold = 2;
constexpr int32_t kDiamond = 1;
constexpr int32_t kRock = 3;

// A seven-day cycle: days 1-6 one gold reward of 10 x day (factor 1), day 7 four rewards, two of
// them gold without a factor. The clock is in Berlin, where 29 March 2026 is 23 hours long.
class DailyRewardTest : public test::ScreenPopupFixture {
  protected:
    static constexpr const char* kPopup = "PopupWrapper(Clone)/ContentWrap/PopupDailyReward(Clone)";

    DailyRewardTest() {
        std::vector<DailyRewardRowSO::RowType> rows;
        for (int32_t day = 1; day <= 6; ++day) rows.push_back(Row(day, kGold, 10 * day, 1));
        rows.push_back(Row(7, kGold, 5, 0));
        rows.push_back(Row(7, kGold, 7, 0));
        rows.push_back(Row(7, kDiamond, 3, 0));
        rows.push_back(Row(7, kRock, 4, 0));
        tables->DailyRewardRowSO.SetRows(rows);
    }
    static DailyRewardRowSO::RowType Row(int32_t day, int32_t resource, int32_t amount,
                                         int32_t factor) {
        DailyRewardRowSO::RowType row;
        row.Day = day;
        row.ResourceId = resource;
        // Equal bounds leave nothing to chance: a row of 10 draws 10, so the tests can name exact
        // payouts.
        row.AmountMin = amount;
        row.AmountMax = amount;
        row.MultiFactor = factor;
        return row;
    }
    // 10:00 local time, `days` after the first day of the test.
    void SetDay(int y, int mo, int d, int days) {
        // Days are added to the local time and only then turned into UTC, so the clock reads 10:00
        // on both sides of a clock change. Adding 24 hours in UTC to 28 March, 10:00 would give
        // 11:00 on 29 March.
        engine::DateTime local(y, mo, d, 10, 0, 0, engine::DateTimeKind::Local);
        clock->Set(clock->ToUtc(local.AddDays(days)));
    }
    // A new start of the game: the cycle is read again.
    static void Restart() {
        // Dropping the instance first means the load starts from what was saved, so state held
        // only in memory is lost, as it is when the game closes.
        GD_DailyReward::ResetForTest();
        GD_DailyReward::Instance().LoadFromDb();
    }
    DailyReward* Open() {
        ReferencePopup::Show(DailyReward::kAddress);
        driver.StepFrames(2);
        return driver.Get<DailyReward>(kPopup);
    }
    static std::string Tile(int day) {
        return std::string(kPopup) + "/PopupPanel/Days/Day" + std::to_string(day);
    }
    std::set<int> Focused(DailyReward& popup) {
        std::set<int> days;
        for (auto& tile : popup.DailyRewardItems)
            if (tile->IsFocus()) days.insert(tile->Day);
        return days;
    }
    // The one tile a tap would claim, or 0.
    int Claimable() {
        // A second match turns the result into -1 and it stays there, so a popup that offers two
        // days matches no expected value. A claimed tile is left out even if it still takes taps.
        int found = 0;
        for (int day = 1; day <= 7; ++day)
            if (driver.CanTap(Tile(day)) && !driver.Get<DailyRewardItem>(Tile(day))->IsClaimed())
                found = found ? -1 : day;
        return found;
    }
    // Leaves no popup open, so the next Open starts from an empty screen. A failed ASSERT returns
    // from this helper only; the calling test goes on.
    void Claim(int day) {
        Open();
        ASSERT_TRUE(driver.CanTap(Tile(day))) << driver.WhyNotTappable(driver.Find(Tile(day)));
        driver.Tap(Tile(day));
        driver.StepFrames(1);
        CloseAll();
    }
    // Looks only at the topmost popup, so it has to be called before the reward popup is closed or
    // covered. With no popup, or another kind on top, the list is empty.
    std::vector<GameData::Resource> GotReward() {
        const auto& popups = PopupManager::Instance().Popups();
        auto* got =
            popups.empty() ? nullptr : ReferencePopup::ContentOf<YouGotReward>(popups.back());
        return got ? got->Resources() : std::vector<GameData::Resource>{};
    }
};

struct DayCase {
    const char* name;
    int startMonth, startDay;
    // Claims: (days after the start, day tile tapped).
    std::vector<std::pair<int, int>> claims;
    // Counted from the start day, like the claims, and not from the last claim.
    int openAfter;
    bool restart;
    std::set<int> focused;
    // In the form Claimable returns: a day number, or 0 when nothing is left to claim.
    int claimable;
    std::set<int> claimed;
};

class DailyRewardDays : public DailyRewardTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DailyRewardDays, FocusAndClaimFollowTheLocalCalendar) {
    const DayCase& c = GetParam();
    SetDay(2026, c.startMonth, c.startDay, 0);
    GD_DailyReward::Instance().LoadFromDb();
    // Each claim goes through the popup on its own day, so the claim date is set by the game's
    // code and not by the test.
    for (const auto& [after, day] : c.claims) {
        SetDay(2026, c.startMonth, c.startDay, after);
        Claim(day);
    }
    SetDay(2026, c.startMonth, c.startDay, c.openAfter);
    // Comes after the clock has moved: a finished cycle is replaced at the load, which must see
    // the later day to do so.
    if (c.restart) Restart();
    DailyReward* popup = Open();
    EXPECT_EQ(Focused(*popup), c.focused);
    EXPECT_EQ(Claimable(), c.claimable);
    std::set<int> claimed;
    for (auto& tile : popup->DailyRewardItems)
        if (tile->IsClaimed()) claimed.insert(tile->Day);
    EXPECT_EQ(claimed, c.claimed);
}

// Skipped days cost nothing: with day 1 claimed on 10 March, opening on 14 March still offers day
// 2. Around the clock change, midnight of 28 March to midnight of 30 March is 47 hours, which
// holds one whole day, so day 2 is open by then. The last two cases differ only in the restart.
const DayCase kDays[] = {
    {"FreshCycle", 3, 10, {}, 0, false, {1}, 1, {}},
    {"ClaimedToday", 3, 10, {{0, 1}}, 0, false, {1}, 0, {1}},
    {"NextDay", 3, 10, {{0, 1}}, 1, false, {2}, 2, {1}},
    {"ThreeSkippedDaysDelayOnly", 3, 10, {{0, 1}}, 4, false, {2}, 2, {1}},
    {"SecondClaimNextDay", 3, 10, {{0, 1}, {1, 2}}, 1, false, {2}, 0, {1, 2}},
    // Midnight of 28 March (winter time) to midnight of 29 March read in summer time is 23 hours:
    // no whole day has passed.
    {"ShortClockChangeNightCountsNoDay", 3, 28, {{0, 1}}, 1, false, {1}, 0, {1}},
    {"DayAfterTheClockChange", 3, 28, {{0, 1}}, 2, false, {2}, 2, {1}},
    {"CycleDoneUntilTheNextStart",
     3,
     10,
     {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}},
     7,
     false,
     {},
     0,
     {1, 2, 3, 4, 5, 6, 7}},
    {"NextStartOnALaterDayBeginsANewCycle",
     3,
     10,
     {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}},
     7,
     true,
     {1},
     1,
     {}},
};

INSTANTIATE_TEST_SUITE_P(Table, DailyRewardDays, ::testing::ValuesIn(kDays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyRewardTest, GoldScalesWithTheBestBattleGoldAndKeepsWhatWasPaid) {
    SetDay(2026, 3, 10, 0);
    GD_DailyReward::Instance().LoadFromDb();
    // The best battle gold times the row's factor takes the place of the drawn amount: 1000 x 1 is
    // paid, not the 10 from the table.
    GD_Player::Instance().MaxGoldCollected = 1000;
    Open();
    EXPECT_EQ(driver.Get<DailyRewardItem>(Tile(1))->Resources(),
              std::vector{GameData::Resource(kGold, 1000)});
    driver.Tap(Tile(1));
    driver.StepFrames(1);
    EXPECT_EQ(Owned(kGold), 1000);
    EXPECT_EQ(GotReward(), std::vector{GameData::Resource(kGold, 1000)});
    CloseAll();
    // A higher best after the claim tells a kept amount from a recomputed one: day 1 stays at 1000
    // while day 2, still unclaimed, shows 5000 x 1.
    GD_Player::Instance().MaxGoldCollected = 5000;
    Restart();
    Open();
    EXPECT_EQ(driver.Get<DailyRewardItem>(Tile(1))->Resources(),
              std::vector{GameData::Resource(kGold, 1000)})
        << "the claimed day shows what it paid";
    EXPECT_EQ(driver.Get<DailyRewardItem>(Tile(2))->Resources(),
              std::vector{GameData::Resource(kGold, 5000)});
}

TEST_F(DailyRewardTest, APlayerWithoutABattleGetsTheDrawnGold) {
    SetDay(2026, 3, 10, 0);
    GD_DailyReward::Instance().LoadFromDb();
    Claim(1);
    EXPECT_EQ(Owned(kGold), 10);
}

TEST_F(DailyRewardTest, DaySevenPaysRewardsOfOneResourceAsOneEntry) {
    SetDay(2026, 3, 10, 0);
    GD_DailyReward::Instance().LoadFromDb();
    // Days 1 to 6 are marked in memory rather than claimed, so the gold owned at the end comes
    // from day 7 alone.
    for (auto& day : GD_DailyReward::Instance().Days)
        if (day.Day < 7) day.IsClaimed = true;
    GD_DailyReward::Instance().DateClaimed = GD_DailyReward::Instance().StartDate;
    SetDay(2026, 3, 10, 6);
    Open();
    driver.Tap(Tile(7));
    driver.StepFrames(1);
    // The two gold rows, 5 and 7, join into one entry of 12 that keeps the place of the first.
    EXPECT_EQ(GotReward(),
              (std::vector{GameData::Resource(kGold, 12), GameData::Resource(kDiamond, 3),
                           GameData::Resource(kRock, 4)}));
    EXPECT_EQ(Owned(kGold), 12);
    EXPECT_EQ(Owned(kDiamond), 3);
    EXPECT_TRUE(GD_DailyReward::Instance().Days.back().IsClaimed);
}

TEST_F(DailyRewardTest, MidnightWhileOpenChangesNothingUntilReopened) {
    SetDay(2026, 3, 10, 0);
    GD_DailyReward::Instance().LoadFromDb();
    Open();
    driver.Tap(Tile(1));
    driver.StepFrames(1);
    // Closes the reward popup and leaves the daily one open. Otherwise tile 2 could be out of
    // reach merely because it is covered, and the check below would prove nothing about midnight.
    PopupManager::Instance().Popups().back()->DestroyPopup();
    driver.StepSeconds(0.5);
    SetDay(2026, 3, 10, 1);
    driver.StepFrames(5);
    EXPECT_FALSE(driver.CanTap(Tile(2)));
    CloseAll();
    Open();
    EXPECT_TRUE(driver.CanTap(Tile(2)));
}

TEST_F(DailyRewardTest, PictureMarksTheClaimedAndTheFocusedDay) {
    SetDay(2026, 3, 10, 0);
    GD_DailyReward::Instance().LoadFromDb();
    Claim(1);
    Open();
    driver.StepSeconds(0.5);
    const engine::Vector2 one = driver.CenterOf(driver.Find(Tile(1)));
    const engine::Vector2 two = driver.CenterOf(driver.Find(Tile(2)));
    auto target = Render();
    ASSERT_TRUE(target);
    // Samples 80 pixels left of a tile's centre. The y axis points up, so a negative dy of nearly
    // half the height lands in the strip at the foot.
    auto at = [&](engine::Vector2 p, float dy) {
        return target->ReadPixel(static_cast<int>(p.x - 80), static_cast<int>(p.y + dy));
    };
    const engine::Color tile{0.24f, 0.3f, 0.45f};
    // Day 1: claimed (darkened) and focused (the strip along its foot); day 2 plain.
    EXPECT_TRUE(Near(at(one, 90), {0.107f, 0.125f, 0.191f}));
    EXPECT_TRUE(Near(at(one, -DailyRewardItem::kHeight / 2 + 10), {0.335f, 0.29f, 0.116f}))
        << "the strip shows through the claimed shade";
    EXPECT_TRUE(Near(at(two, 90), tile));
    EXPECT_TRUE(Near(at(two, -DailyRewardItem::kHeight / 2 + 10), tile));
    const auto png = std::filesystem::temp_directory_path() / "ramparion_daily_rewards.png";
    EXPECT_TRUE(target->SavePng(png.string()));
}

}  // namespace
}  // namespace ramparion
