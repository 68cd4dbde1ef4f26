// The auto button, its start popup, the shop it sends a player without auto time to, the
// cancel window, and the auto time spent per real second.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupUIBuilder.h"
#include "screens/home/HudFixture.h"
#include "screens/home/PopupCancelAuto.h"
#include "screens/home/PopupStartAuto.h"
#include "screens/home/Shop.h"

namespace ramparion::hud_test {
namespace {

using Res = Define::Resource;

// Taps the auto button through its routes and follows three things: the auto state, the engine's
// time scale and the stock of auto seconds. With seconds in stock a tap opens the start popup,
// without them the shop; both hold the time scale at 0 until the player leaves. Once on, auto
// takes one unit from the stock per real second while a battle runs, and switches itself off at
// zero. Switch events are collected in order, so a test can tell one change from two. Popups need
// real time to close, so a test lets it pass before counting them.
constexpr const char* kStartPopup = "PopupWrapper(Clone)/ContentWrap/PopupStartAuto(Clone)";
constexpr const char* kShop = "PopupWrapper(Clone)/ContentWrap/PopupShop(Clone)";

class BattleAutoUITest : public HudFixture {
  protected:
    // Subscribed before a test body runs, so the list also holds a switch made before the first
    // battle.
    BattleAutoUITest() {
        autoUi()->OnSwitchGameModeAuto.Add([this](bool on) { switches.push_back(on); });
    }
    // The popups' hide animation runs on real time.
    void LetPopupsClose() { StepRealSeconds(0.6); }
    size_t OpenPopups() { return PopupManager::Instance().Popups().size(); }

    std::vector<bool> switches;
};

TEST_F(BattleAutoUITest, WithoutAutoTimeTheButtonOpensTheShopAndTheSpeedComesBack) {
    StartBattle();
    // One click moves the speed to x1.5. The 1.5 expected after the shop closes then means the
    // player's speed came back, not just the default of 1.
    speed()->OnBtnSpeedClick();
    Tap(kAutoButton);
    EXPECT_FLOAT_EQ(timeScale(), 0) << "the shop pauses the battle";
    ASSERT_TRUE(driver.Exists(kShop));
    EXPECT_EQ(driver.Get<Shop>(kShop)->tabmenu->ActiveIndex(), Shop::AutoBattle)
        << "the shop opens on its auto-battle tab";
    EXPECT_FALSE(autoUi()->IsAuto());

    Tap(std::string(kShop) + "/PopupPanel/BtnClose");
    LetPopupsClose();
    EXPECT_EQ(OpenPopups(), 0u);
    EXPECT_FLOAT_EQ(timeScale(), 1.5f);
    EXPECT_FALSE(autoUi()->IsAuto());
    // The trip to the shop raised no switch event at all, not even an on followed by an off.
    EXPECT_TRUE(switches.empty());
}

TEST_F(BattleAutoUITest, StartFromThePopupSwitchesAutoOnAndRestoresTheSpeed) {
    // 100 seconds are 1 minute and 40 seconds, the text expected in the popup.
    SetStock(Res::AutoBattleSecond, 100);
    StartBattle();
    speed()->OnBtnSpeedClick();
    Tap(kAutoButton);
    EXPECT_FLOAT_EQ(timeScale(), 0);
    ASSERT_TRUE(driver.Exists(kStartPopup));
    EXPECT_EQ(driver.Get<engine::Text>(std::string(kStartPopup) + "/PopupPanel/Time/Text")->text(),
              "00h 01m 40s");
    EXPECT_EQ(autoUi()->txtAuto()->color(), BattleAutoUI::kTextOff);

    Tap(std::string(kStartPopup) + "/PopupPanel/BtnStart");
    EXPECT_TRUE(autoUi()->IsAuto());
    EXPECT_EQ(switches, std::vector<bool>{true});
    EXPECT_EQ(autoUi()->txtAuto()->color(), BattleAutoUI::kTextOn);
    // The speed is back at the tap itself, while the popup is still closing; it is read again once
    // the popup has gone.
    EXPECT_FLOAT_EQ(timeScale(), 1.5f);
    LetPopupsClose();
    EXPECT_EQ(OpenPopups(), 0u);
    EXPECT_FLOAT_EQ(timeScale(), 1.5f) << "closing after Start does not resume twice";

    Tap(kAutoButton);
    EXPECT_FALSE(autoUi()->IsAuto()) << "a tap while on switches off at once";
    EXPECT_EQ(switches, (std::vector<bool>{true, false}));
    EXPECT_EQ(OpenPopups(), 0u);
}

TEST_F(BattleAutoUITest, EveryWayOutOfTheStartPopupGivesTheSpeedBack) {
    SetStock(Res::AutoBattleSecond, 100);
    // A label for the failure trace and the action that leaves the popup.
    struct Way {
        const char* name;
        std::function<void()> leave;
    };
    // The first way goes through the popup's own button, the second destroys the popup without any
    // button, so the speed has to come back on that path too.
    const std::vector<Way> ways{
        {"cancel", [this] { Tap(std::string(kStartPopup) + "/PopupPanel/BtnCancel"); }},
        {"closed from outside", [] { PopupManager::Instance().ForceDestroyAll(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        StartBattle();
        speed()->OnBtnSpeedClick();
        Tap(kAutoButton);
        // Stops the test if the battle is not held, since the 1.5 expected afterwards would then
        // prove nothing.
        ASSERT_FLOAT_EQ(timeScale(), 0);
        way.leave();
        LetPopupsClose();
        EXPECT_EQ(OpenPopups(), 0u) << "the popup is gone";
        EXPECT_FLOAT_EQ(timeScale(), 1.5f);
        EXPECT_FALSE(autoUi()->IsAuto());
        EndBattle();
        // The choice outlives the battle. Without this reset the next round's click would start
        // from x1.5 and move past it.
        speed()->xSpeed = BattleSpeedUI::GameSpeed::X1;
    }
}

TEST_F(BattleAutoUITest, BuyFromTheStartPopupOpensTheShopAndRefreshesTheTime) {
    // Any stock above zero brings the start popup instead of the shop.
    SetStock(Res::AutoBattleSecond, 30);
    StartBattle();
    Tap(kAutoButton);
    Tap(std::string(kStartPopup) + "/PopupPanel/BtnBuy");
    ASSERT_TRUE(driver.Exists(kShop));
    // The stock is written directly in place of a purchase. The popup underneath showed 30 seconds
    // and has to read the stock again once the shop closes: 3600 seconds give one hour.
    SetStock(Res::AutoBattleSecond, 3600);
    Tap(std::string(kShop) + "/PopupPanel/BtnClose");
    LetPopupsClose();
    EXPECT_EQ(driver.Get<engine::Text>(std::string(kStartPopup) + "/PopupPanel/Time/Text")->text(),
              "01h 00m 00s");
    EXPECT_FLOAT_EQ(timeScale(), 0) << "the start popup still holds the battle";
}

TEST_F(BattleAutoUITest, AutoTimeIsSpentOnePerRealSecondEvenAtX3AndStopsAtZero) {
    SetStock(Res::AutoBattleSecond, 2);
    SetStock(Res::X3SpeedSecond, 100);
    // At x3 a clock that follows the battle would use up both seconds within the first 1.05 real
    // ones; one left shows that real time is counted.
    speed()->xSpeed = BattleSpeedUI::GameSpeed::X3;
    StartBattle();
    autoUi()->StartAuto();
    // The extra 0.05 puts the check just past the full second instead of on its edge.
    StepRealSeconds(1.05);
    EXPECT_EQ(Stock(Res::AutoBattleSecond), 1);
    EXPECT_TRUE(autoUi()->IsAuto());
    StepRealSeconds(1.0);
    EXPECT_EQ(Stock(Res::AutoBattleSecond), 0);
    EXPECT_FALSE(autoUi()->IsAuto());
    // Nothing here calls StopAuto: the off event comes from the stock running out.
    EXPECT_EQ(switches, (std::vector<bool>{true, false}));
    // Two more seconds at zero must not push the stock below it.
    StepRealSeconds(2.0);
    EXPECT_EQ(Stock(Res::AutoBattleSecond), 0);
}

TEST_F(BattleAutoUITest, SwitchingOnAgainNeverChargesTwice) {
    SetStock(Res::AutoBattleSecond, 50);
    // On before the battle, then the battle's start; and off and on again within the battle.
    autoUi()->StartAuto();
    StepRealSeconds(2.0);
    EXPECT_EQ(Stock(Res::AutoBattleSecond), 50) << "nothing is spent between battles";
    StartBattle();
    // Auto is already on and the battle's start has begun the spending; a second counter would
    // leave 48 instead of 49.
    autoUi()->StartAuto();
    StepRealSeconds(1.05);
    EXPECT_EQ(Stock(Res::AutoBattleSecond), 49);
    autoUi()->StopAuto();
    autoUi()->StartAuto();
    // Calls the battle-start handler again while seconds are already being spent. Three seconds
    // must still cost three, 49 to 46.
    autoUi()->OnBattleStart(BattleMode::Normal, 1, false);
    StepRealSeconds(3.0);
    EXPECT_EQ(Stock(Res::AutoBattleSecond), 46);
}

TEST_F(BattleAutoUITest, TimeBoughtDuringTheRunCounts) {
    SetStock(Res::AutoBattleSecond, 1);
    StartBattle();
    autoUi()->StartAuto();
    StepRealSeconds(0.5);
    // Bought halfway through the last second. At 1.1 seconds one unit is taken from 11 and auto
    // goes on; a count fixed at the start would have ended it.
    SetStock(Res::AutoBattleSecond, 11);
    StepRealSeconds(0.6);
    EXPECT_TRUE(autoUi()->IsAuto());
    EXPECT_EQ(Stock(Res::AutoBattleSecond), 10);
}

TEST_F(BattleAutoUITest, ANormalBattleKeepsAutoOnAColonyBattleEndsIt) {
    SetStock(Res::AutoBattleSecond, 50);
    StartBattle();
    autoUi()->StartAuto();
    // Being on and spending are separate states: the end of a normal battle stops the spending and
    // leaves auto on, so the next battle spends again without another StartAuto.
    EndBattle(BattleMode::Normal);
    EXPECT_TRUE(autoUi()->IsAuto());
    EXPECT_FALSE(autoUi()->Consuming());
    StartBattle(BattleMode::Colony);
    EXPECT_TRUE(autoUi()->Consuming());
    EndBattle(BattleMode::Colony);
    EXPECT_FALSE(autoUi()->IsAuto());
}

TEST_F(BattleAutoUITest, TheCancelWindowSwitchesAutoOffOrRunsOutOnBattleTime) {
    SetStock(Res::AutoBattleSecond, 50);
    StartBattle();
    autoUi()->StartAuto();
    PopupUIBuilder()
        .SetContentPrefab(PopupCancelAuto::kAddress)
        .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
        .Show();
    app.Step();
    const std::string window = "PopupWrapper(Clone)/ContentWrap/PopupCancelAuto(Clone)";
    Tap(window + "/PopupPanel/BtnCancel");
    EXPECT_FALSE(autoUi()->IsAuto());
    LetPopupsClose();
    EXPECT_EQ(OpenPopups(), 0u);

    // The cancel button switched auto off, so it has to be on again for the second window.
    autoUi()->StartAuto();
    PopupUIBuilder()
        .SetContentPrefab(PopupCancelAuto::kAddress)
        .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
        .Show();
    // The pause lasts 3 seconds, longer than the 2.6 that close the window later, so a bar running
    // on real time would be caught here.
    speed()->PauseGameSpeed();
    StepRealSeconds(3.0);
    EXPECT_EQ(OpenPopups(), 1u) << "its bar stands still while the battle is paused";
    speed()->ResumeGameSpeed();
    // Covers the rest of the bar and the hide animation after it.
    StepRealSeconds(2.6);
    EXPECT_EQ(OpenPopups(), 0u);
    EXPECT_TRUE(autoUi()->IsAuto()) << "running out leaves auto on";
}

}  // namespace
}  // namespace ramparion::hud_test
