/*
 * Opens the ad-paid popups through a test driver, taps their buttons, and compares what the player
 * owns before and after the ad closes. The chain and wheel fixtures fill small config tables in
 * their constructors and then load the matching singleton state, so a test begins with known
 * prizes. A typical test sets the player values, loads an ad, opens the popup, taps, calls
 * WatchAd, and then reads the owned amounts, the got-reward popup and the singleton state. Ad
 * removal takes a different path: the reward comes with no ad on screen, and those tests look at
 * the click blocker instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScreenPopupFixture.h"
#include "data/config/Define/Resource.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/widgets/YouGotReward.h"
#include "services/PopupAdsChain.h"
#include "services/PopupDynamicAds.h"
#include "services/PopupLuckyWheel.h"
#include "services/PopupWatchAdGetMore.h"
#include "state/GD_AdsChain.h"
#include "state/GD_Common.h"
#include "state/GD_LuckyWheel.h"

namespace ramparion {
namespace {

using Res = Define::Resource;
// Table rows and the Owned helper work with int32_t resource ids, so the enum values are converted
// once here.
constexpr int32_t kGold = static_cast<int32_t>(Res::Gold);
constexpr int32_t kDiamond = static_cast<int32_t>(Res::Diamond);
constexpr int32_t kRock = static_cast<int32_t>(Res::Rock);

class AdRewardPopupsTest : public test::ScreenPopupFixture {
  protected:
    // The content of the newest popup.
    template <class T>
    T* Top() {
        // The last entry of the manager's list is taken as the newest popup. An empty list gives
        // nullptr, so callers test the pointer before they use it.
        const auto& popups = PopupManager::Instance().Popups();
        return popups.empty() ? nullptr : ReferencePopup::ContentOf<T>(popups.back());
    }
    // Gives an empty list when Top finds no YouGotReward, so a comparison with the expected prize
    // fails as an ordinary check instead of dereferencing null.
    std::vector<GameData::Resource> GotReward() {
        auto* got = Top<YouGotReward>();
        return got ? got->Resources() : std::vector<GameData::Resource>{};
    }
};

// ---------------------------------------------------------------- ads chain

class AdsChainTest : public AdRewardPopupsTest {
  protected:
    static constexpr const char* kPopup = "PopupWrapper(Clone)/ContentWrap/PopupAdsChain(Clone)";

    AdsChainTest() {
        // Row r pays 100 x r of its resource below level 5; rows 1 and 3 are gold with factor 2.
        std::vector<AdsChainRowSO::RowType> rows;
        for (int32_t r = 1; r <= 4; ++r) {
            AdsChainRowSO::RowType row;
            row.Row = r;
            // Neighbouring rows differ in resource as well as amount, so a reward paid from the
            // wrong row shows up as a wrong id too.
            row.ResourceId = r % 2 == 1 ? kGold : kDiamond;
            row.Amount2 = 100 * r;
            row.MultiFactor2 = 2;
            // The level set below is 1, which is under this limit; that is why the tests expect
            // Amount2 and its factor.
            row.MaxLevel2 = 5;
            row.MaxLevel3 = 10;
            rows.push_back(row);
        }
        tables->AdsChainRowSO.SetRows(rows);
        GD_Player::Instance().Level = 1;
        // Loaded last, once the four rows and the player level are in place.
        GD_AdsChain::Instance().LoadFromDb();
    }
    // Steps two frames between showing the popup and looking it up by path. The returned pointer
    // does not keep the popup alive, so it must not be used after the chain has closed.
    PopupAdsChain* Open() {
        ReferencePopup::Show(PopupAdsChain::kAddress);
        driver.StepFrames(2);
        return driver.Get<PopupAdsChain>(kPopup);
    }
    // Row objects are numbered from 1 while the state's Rows vector starts at 0, hence the r - 1
    // wherever a test reads both.
    static std::string Row(int r) {
        return std::string(kPopup) + "/PopupPanel/ScrollView/Content/Row" + std::to_string(r);
    }
    bool CanTapRow(int r) { return driver.CanTap(Row(r) + "/BtnAds"); }
};

TEST_F(AdsChainTest, RowsAreClaimedOneWatchedAdAtATimeAndTheLastClosesThePopupOnce) {
    // Twice 80 is 160, which lies above row 1's own 100 and below row 3's own 300. One value
    // therefore covers both outcomes of the comparison: row 1 shows 160 and row 3 shows 300.
    GD_Player::Instance().MaxGoldCollected = 80;
    LoadAd();
    PopupAdsChain* popup = Open();
    int lastRowClaimed = 0;
    // Subscribed before the first tap and kept as a count, so an event raised too early or twice
    // is noticed at the end.
    popup->OnClaimedLastRow.Add([&] { ++lastRowClaimed; });
    // Gold rows show the larger of 2 x 80 and their own amount.
    const std::vector<GameData::Resource> shown = {
        GameData::Resource(kGold, 160), GameData::Resource(kDiamond, 200),
        GameData::Resource(kGold, 300), GameData::Resource(kDiamond, 400)};
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        // All four buttons are asked in each round. At r = 2, row 1 is already claimed and rows 3
        // and 4 still wait, so only row 2 may answer true.
        for (int other = 1; other <= 4; ++other)
            EXPECT_EQ(CanTapRow(other), other == r) << "only the next row can be claimed";
        EXPECT_EQ(driver.Get<AdsChainRow>(Row(r))->Resource(), shown[static_cast<size_t>(r - 1)]);
        // The check uses a difference because rows share resources: row 1 leaves 160 gold, and row
        // 3 starts from there and ends at 460.
        const int64_t before = Owned(shown[static_cast<size_t>(r - 1)].ResourceId);
        driver.Tap(Row(r) + "/BtnAds");
        driver.StepFrames(2);
        EXPECT_TRUE(AdOnScreen());
        EXPECT_EQ(Owned(shown[static_cast<size_t>(r - 1)].ResourceId), before)
            << "nothing before the ad closes";
        WatchAd();
        EXPECT_EQ(Owned(shown[static_cast<size_t>(r - 1)].ResourceId),
                  before + shown[static_cast<size_t>(r - 1)].Amount);
        EXPECT_EQ(GotReward(), std::vector{shown[static_cast<size_t>(r - 1)]});
        EXPECT_TRUE(GD_AdsChain::Instance().Rows[static_cast<size_t>(r - 1)].IsClaimed);
        EXPECT_EQ(BlockerCount(), 0);
        // After rows 1 to 3 the chain is still open, so its labels can be looked up. Row 4 closes
        // the popup, and its outcome is checked after the loop instead.
        if (r < 4) {
            EXPECT_TRUE(driver.Find(Row(r) + "/TxtClaimed")->activeInHierarchy());
            EXPECT_FALSE(driver.Find(Row(r) + "/BtnAds")->activeInHierarchy());
            // The got-reward popup goes; the chain stays.
            PopupManager::Instance().Popups().back()->DestroyPopup();
            driver.StepSeconds(1);
            // An assertion, since the next round taps inside this popup and would have nothing to
            // work on.
            ASSERT_TRUE(driver.Exists(kPopup));
            LoadAd();
        }
    }
    driver.StepSeconds(1);
    // Four claims, one event: rows 1 to 3 must not raise it.
    EXPECT_EQ(lastRowClaimed, 1);
    EXPECT_FALSE(driver.Exists(kPopup));
    EXPECT_GT(GD_AdsChain::Instance().TimeCountdown.UTCTimeSaveCache,
              engine::DateTimeOffset::MinValue())
        << "the chain's rest has begun";
}

TEST_F(AdsChainTest, AReopenedChainContinuesAfterItsClaimedRows) {
    // Rows are claimed directly in the state, with no popup or ad. The popup must therefore work
    // out on opening that row 3 is next.
    GD_AdsChain::Instance().ClaimRow(1, GameData::Resource(kGold, 100));
    GD_AdsChain::Instance().ClaimRow(2, GameData::Resource(kDiamond, 200));
    Open();
    EXPECT_FALSE(driver.Find(Row(1) + "/BtnAds")->activeInHierarchy());
    EXPECT_TRUE(CanTapRow(3));
    EXPECT_FALSE(CanTapRow(4));
    // A player without a battle sees the gold row's own amount.
    EXPECT_EQ(driver.Get<AdsChainRow>(Row(3))->Resource(), GameData::Resource(kGold, 300));
}

TEST_F(AdsChainTest, WithAdRemovalTheRewardComesWithoutAnAdAfterHalfASecond) {
    GD_Player::Instance().BuyedAdRemove = true;
    Open();
    driver.Tap(Row(1) + "/BtnAds");
    EXPECT_EQ(BlockerCount(), 1);
    // The two steps bracket the half second: nothing is paid at 0.3 s, and the gold is there at
    // 0.3 + 0.4 = 0.7 s. The margins keep the test from depending on one exact frame.
    driver.StepSeconds(0.3);
    EXPECT_EQ(Owned(kGold), 0);
    driver.StepSeconds(0.4);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(Owned(kGold), 100);
    EXPECT_EQ(BlockerCount(), 0);
    // The open popup moves on to row 2 by itself, without being reopened.
    EXPECT_TRUE(driver.Get<AdsChainRow>(Row(2))->CanClaim());
    EXPECT_TRUE(driver.Get<AdsChainRow>(Row(1))->IsClaimed());
}

TEST_F(AdsChainTest, WithoutALoadedAdNothingIsClaimed) {
    Open();
    driver.Tap(Row(1) + "/BtnAds");
    // Two seconds is well past the half-second delay of the ad-removal path, so a reward granted
    // by that path would have arrived by now.
    driver.StepSeconds(2);
    EXPECT_EQ(Owned(kGold), 0);
    EXPECT_FALSE(GD_AdsChain::Instance().Rows[0].IsClaimed);
    EXPECT_TRUE(driver.Get<AdsChainRow>(Row(1))->CanClaim());
}

// The close of the ad pays, whether or not the SDK says the reward was earned.
TEST_F(AdsChainTest, AnAdClosedEarlyStillPays) {
    LoadAd();
    Open();
    driver.Tap(Row(1) + "/BtnAds");
    driver.StepFrames(2);
    // Taps the ad overlay's own close button rather than calling WatchAd, after two frames for the
    // overlay to appear.
    driver.Tap(std::string(engine::RewardedAd::kOverlayName) + "/" +
               engine::RewardedAd::kCloseButtonName);
    driver.StepFrames(3);
    // Confirms the premise of the test: the service reports no earned reward, and the 100 gold is
    // still paid.
    EXPECT_FALSE(GoogleAdsManager::Instance().rewardedAdService().IsEarnedReward);
    EXPECT_EQ(Owned(kGold), 100);
}

// ---------------------------------------------------------------- lucky wheel

class LuckyWheelTest : public AdRewardPopupsTest {
  protected:
    static constexpr const char* kPopup = "PopupWrapper(Clone)/ContentWrap/PopupLuckyWheel(Clone)";
    static constexpr const char* kButton =
        "PopupWrapper(Clone)/ContentWrap/PopupLuckyWheel(Clone)/PopupPanel/BtnStartSpin";

    LuckyWheelTest() {
        // Only the gold slots 1 and 5 carry a factor, 1 and 2. The others have 0 and must show
        // their table amounts whatever the player has collected.
        tables->LuckyWheelSlotSO.SetRows({Slot(1, kGold, 500, 1), Slot(2, kDiamond, 7, 0),
                                          Slot(3, kRock, 20, 0), Slot(4, 4, 900, 0),
                                          Slot(5, kGold, 1000, 2), Slot(6, 5, 90, 0),
                                          Slot(7, kDiamond, 30, 0), Slot(8, kRock, 60, 0)});
        GD_LuckyWheel::Instance().LoadFromDb();
    }
    static LuckyWheelSlotSO::RowType Slot(int32_t slot, int32_t resource, int32_t amount,
                                          int32_t factor) {
        LuckyWheelSlotSO::RowType row;
        row.Slot = slot;
        row.ResourceId = resource;
        // Equal bounds leave no room for a random amount, so tests can compare exact prizes even
        // though the winning slot is drawn.
        row.AmountMin = amount;
        row.AmountMax = amount;
        row.MultiFactor = factor;
        return row;
    }
    PopupLuckyWheel* Open() {
        ReferencePopup::Show(PopupLuckyWheel::kAddress);
        driver.StepFrames(2);
        return driver.Get<PopupLuckyWheel>(kPopup);
    }
    // Sums over the ids so that a test need not know which slot will win. Each slot's resource id
    // must lie in 1 to 5, or a win would leave the total unchanged.
    int64_t TotalOwned() {
        int64_t total = 0;
        for (int32_t id = 1; id <= 5; ++id) total += Owned(id);
        return total;
    }
    // Runs a spin to its end (at most 7 s of game time).
    void SpinToEnd(PopupLuckyWheel& wheel) {
        // 60 x 7 gives at most 420 frames. Reaching the limit is not reported here; the caller's
        // checks on the reward then fail.
        for (int i = 0; i < 60 * 7 && wheel.SpinPending(); ++i) driver.StepFrames(1);
    }
    void DismissGotReward() {
        // Destroys the newest popup only if it is the reward, so the wheel is not closed by
        // mistake when nothing was won.
        if (Top<YouGotReward>()) PopupManager::Instance().Popups().back()->DestroyPopup();
        driver.StepSeconds(0.5);
    }
};

TEST_F(LuckyWheelTest, SlotsShowTodaysPrizesAndOnlyGoldScales) {
    // With 1000 collected, slot 1 shows 1 x 1000 instead of its 500, and slot 5 shows 2 x 1000
    // instead of its 1000.
    GD_Player::Instance().MaxGoldCollected = 1000;
    PopupLuckyWheel* wheel = Open();
    using R = GameData::Resource;
    const std::vector<GameData::Resource> prizes = {R(kGold, 1000),  R(kDiamond, 7), R(kRock, 20),
                                                    R(4, 900),       R(kGold, 2000), R(5, 90),
                                                    R(kDiamond, 30), R(kRock, 60)};
    EXPECT_EQ(wheel->resources, prizes);
    // spinSlots counts from 0, so index 3 is slot 4. Its 900 is shown as a time, 15 x 60 seconds;
    // slot 6's 90 becomes one minute and thirty seconds.
    EXPECT_EQ(wheel->spinSlots[3]->txtAmount->text(), "15m");
    EXPECT_EQ(wheel->spinSlots[5]->txtAmount->text(), "1m30s");
    EXPECT_EQ(wheel->spinSlots[4]->txtAmount->text(), "2,000");
    EXPECT_EQ(wheel->txtRemaningSpins->text(), "Remained today: 6");
    EXPECT_TRUE(wheel->spinSlots[0]->HoldsPicture());
}

TEST_F(LuckyWheelTest, APlayerWithoutABattleWinsTheDrawnGold) {
    // MaxGoldCollected is left alone here, so the factors have nothing to raise and the table's
    // 500 and 1000 stand.
    PopupLuckyWheel* wheel = Open();
    EXPECT_EQ(wheel->resources[0], GameData::Resource(kGold, 500));
    EXPECT_EQ(wheel->resources[4], GameData::Resource(kGold, 1000));
}

TEST_F(LuckyWheelTest, SpinsDownToTheQuotaWithTheButtonOffDuringEachSpin) {
    LoadAd();
    PopupLuckyWheel* wheel = Open();
    for (int spin = 1; spin <= GD_LuckyWheel::DEFAULT_REMAINED_QUOTA; ++spin) {
        SCOPED_TRACE(spin);
        // Asserted with the driver's reason, because a tap on a dead button would make the later
        // checks of this round misleading.
        ASSERT_TRUE(driver.CanTap(kButton)) << driver.WhyNotTappable(driver.Find(kButton));
        const int64_t before = TotalOwned();
        driver.Tap(kButton);
        EXPECT_FALSE(driver.Get<engine::Button>(kButton)->interactable()) << "off from the press";
        WatchAd();
        EXPECT_TRUE(wheel->spinWheel->Spinning());
        EXPECT_FALSE(driver.Get<engine::Button>(kButton)->interactable()) << "off while it spins";
        wheel->OnBtnStartSpinClick();  // a second press reaching the popup does nothing
        SpinToEnd(*wheel);
        EXPECT_EQ(TotalOwned(), before + wheel->resourceWin.Amount);
        EXPECT_EQ(GotReward(), std::vector{wheel->resourceWin});
        // This also catches the second press made above: had it counted, the first round would
        // leave 4 spins instead of 5.
        EXPECT_EQ(GD_LuckyWheel::Instance().RemainedQuota,
                  GD_LuckyWheel::DEFAULT_REMAINED_QUOTA - spin);
        EXPECT_EQ(
            wheel->txtRemaningSpins->text(),
            "Remained today: " + std::to_string(GD_LuckyWheel::DEFAULT_REMAINED_QUOTA - spin));
        DismissGotReward();
        // Loads an ad even after the last spin, so the disabled button checked below is explained
        // by the quota and not by a missing ad.
        LoadAd();
    }
    EXPECT_FALSE(driver.Get<engine::Button>(kButton)->interactable());
    EXPECT_FALSE(driver.CanTap(kButton));
}

TEST_F(LuckyWheelTest, AnAdClosingAfterTheLastSpinWasSpentPaysNothing) {
    // One spin left lets the tap through; the decrease below then brings the quota to 0 while the
    // ad is still up. The quota must therefore be looked at again when the ad closes.
    GD_LuckyWheel::Instance().RemainedQuota = 1;
    LoadAd();
    PopupLuckyWheel* wheel = Open();
    driver.Tap(kButton);
    driver.StepFrames(2);
    // The last spin is used up elsewhere while this ad plays.
    GD_LuckyWheel::Instance().DecreaseRemainedQuota();
    const int64_t before = TotalOwned();
    WatchAd();
    // As long as SpinToEnd allows a spin to last, so one started by mistake would have finished
    // and paid.
    driver.StepSeconds(7);
    EXPECT_FALSE(wheel->spinWheel->Spinning());
    EXPECT_EQ(TotalOwned(), before);
    EXPECT_EQ(GD_LuckyWheel::Instance().RemainedQuota, 0);
    EXPECT_FALSE(driver.Get<engine::Button>(kButton)->interactable());
    EXPECT_FALSE(wheel->SpinPending());
}

TEST_F(LuckyWheelTest, AWheelWithoutQuotaCannotSpinAndANewDayRenewsIt) {
    GD_LuckyWheel::Instance().RemainedQuota = 0;
    Open();
    EXPECT_FALSE(driver.CanTap(kButton));
    CloseAll();
    // A whole day crosses a date boundary whatever hour the test clock starts at. The popup was
    // closed before, so the renewal is seen on the next opening.
    clock->Advance(engine::TimeSpan::FromDays(1));
    PopupLuckyWheel* wheel = Open();
    EXPECT_EQ(GD_LuckyWheel::Instance().RemainedQuota, GD_LuckyWheel::DEFAULT_REMAINED_QUOTA);
    EXPECT_EQ(wheel->txtRemaningSpins->text(), "Remained today: 6");
    EXPECT_TRUE(driver.CanTap(kButton));
}

TEST_F(LuckyWheelTest, WithAdRemovalTheWheelSpinsAtOnceBehindTheBlocker) {
    // No ad is loaded in this test, so the spin cannot have come from one.
    GD_Player::Instance().BuyedAdRemove = true;
    PopupLuckyWheel* wheel = Open();
    driver.Tap(kButton);
    EXPECT_TRUE(wheel->spinWheel->Spinning());
    // The blocker is up while the wheel turns and must be gone once the spin ends, or the screen
    // would stay blocked.
    EXPECT_EQ(BlockerCount(), 1);
    SpinToEnd(*wheel);
    EXPECT_EQ(BlockerCount(), 0);
    EXPECT_EQ(GD_LuckyWheel::Instance().RemainedQuota, GD_LuckyWheel::DEFAULT_REMAINED_QUOTA - 1);
    EXPECT_TRUE(driver.Get<engine::Button>(kButton)->interactable());
}

TEST_F(LuckyWheelTest, PictureShowsTheWheelItsSlotsAndTheSpinButton) {
    PopupLuckyWheel* wheel = Open();
    driver.StepSeconds(0.5);  // the pictures fade in
    const engine::Vector2 disc = driver.CenterOf(wheel->spinWheel->spin->gameObject());
    const engine::Vector2 button = driver.CenterOf(driver.Find(kButton));
    auto target = Render();
    ASSERT_TRUE(target);
    // Offsets are in pixels from a centre, with positive dy pointing up, and the sum is truncated
    // to a whole pixel.
    auto at = [&](engine::Vector2 p, float dx, float dy) {
        return target->ReadPixel(static_cast<int>(p.x + dx), static_cast<int>(p.y + dy));
    };
    // The disc between the slots; straight above its centre slot 0 in the even slots' gold,
    // beside its prize picture.
    EXPECT_TRUE(Near(at(disc, 60, -60), {0.2f, 0.15f, 0.3f}));
    EXPECT_TRUE(Near(at(disc, 28, 165), {0.95f, 0.75f, 0.2f}));
    // Slot 1 lies diagonally from the centre at (99, 99). That is 99 x 1.414 = 140 px away, the
    // same distance as slot 0, whose sample above is (0 + 28, 140 + 25). Both samples thus fall at
    // the same spot within their slot.
    EXPECT_TRUE(Near(at(disc, 99 + 28, 99 + 25), {0.3f, 0.6f, 0.9f})) << "slot 1 is blue";
    // The spin button, green and on.
    EXPECT_TRUE(Near(at(button, 120, 0), {0.2f, 0.65f, 0.3f}));
    EXPECT_EQ(wheel->spinSlots.size(), 8u);
    const auto png = std::filesystem::temp_directory_path() / "ramparion_lucky_wheel.png";
    EXPECT_TRUE(target->SavePng(png.string()));
}

// ---------------------------------------------------------------- one-off offers

TEST_F(AdRewardPopupsTest, TheDynamicOfferPaysOnceAfterTheAdAndClosesItself) {
    GD_Common::Instance().LoadFromDb();
    LoadAd();
    PopupUICtrl* popup = ReferencePopup::Show(PopupDynamicAds::kAddress);
    // Init runs right after Show, before the first frame is stepped, so the offer has its resource
    // and amount when it is first updated.
    ReferencePopup::ContentOf<PopupDynamicAds>(popup)->Init(kDiamond, 45);
    // A Ref turns false once its object is destroyed, so the closing can be checked at the end,
    // where the raw pointer could no longer be used.
    engine::Ref<PopupUICtrl> ref(popup);
    driver.StepFrames(2);
    driver.Tap(std::string(kShell) + "PopupDynamicAds(Clone)/PopupPanel/BtnWatchAds");
    WatchAd();
    driver.StepSeconds(1);
    EXPECT_EQ(Owned(kDiamond), 45);
    EXPECT_FALSE(ref) << "the offer closes";
    EXPECT_EQ(GotReward(), std::vector{GameData::Resource(kDiamond, 45)});
}

// One way to take the reward. The button and adRemoved set the scene, multiplier and watchesAd are
// the expected results, and name becomes the suffix of the generated test.
struct TakeCase {
    const char* name;
    const char* button;
    bool adRemoved;
    float multiplier;
    bool watchesAd;
};

class WatchAdGetMoreTest : public AdRewardPopupsTest,
                           public ::testing::WithParamInterface<TakeCase> {};

TEST_P(WatchAdGetMoreTest, TakeReportsItsMultiplierAfterClosing) {
    const TakeCase& c = GetParam();
    GD_Player::Instance().BuyedAdRemove = c.adRemoved;
    // An ad is ready in all cases, so its absence from the screen results from the choice made and
    // not from a missing ad.
    LoadAd();
    PopupUICtrl* popup = ReferencePopup::Show(PopupWatchAdGetMore::kAddress);
    auto* more = ReferencePopup::ContentOf<PopupWatchAdGetMore>(popup);
    more->Init(kGold, 1200, 2);
    // Replaces the 1200 given to Init; the frame must show 1500 below.
    more->SetAmount(1500);
    // A list rather than a single value, so a multiplier reported twice fails the comparison too.
    std::vector<float> taken;
    bool closingWhenTaken = false;
    // The handler reads the popup's state at the moment of the report, since that order is what
    // the test is about: closing has begun, yet the object can still be asked.
    more->OnTakeEvent.Add([&](float m) {
        taken.push_back(m);
        closingWhenTaken = popup->IsDestroying();
    });
    driver.StepFrames(2);
    EXPECT_EQ(more->txtWatchAds->text(), "Take x2");
    EXPECT_EQ(more->resourceFrame3->Amount(), 1500);
    driver.Tap(std::string(kShell) + "PopupWatchAdGetMore(Clone)/PopupPanel/" + c.button);
    driver.StepFrames(2);
    EXPECT_EQ(AdOnScreen(), c.watchesAd);
    if (c.watchesAd) {
        EXPECT_TRUE(taken.empty());
        WatchAd();
    }
    EXPECT_EQ(taken, std::vector<float>{c.multiplier});
    EXPECT_TRUE(closingWhenTaken);
    EXPECT_EQ(Owned(kGold), 0) << "the popup grants nothing itself";
}

// The last two cases press the same button and both expect 2; only the ad-removal flag decides
// whether an ad is shown first.
INSTANTIATE_TEST_SUITE_P(Choices, WatchAdGetMoreTest,
                         ::testing::Values(TakeCase{"Take", "BtnTake", false, 1, false},
                                           TakeCase{"WatchedAd", "BtnWatchAds", false, 2, true},
                                           TakeCase{"AdRemoval", "BtnWatchAds", true, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ramparion
