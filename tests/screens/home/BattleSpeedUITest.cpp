// The speed button: its cycle, the x3 seconds it spends on real time, and the pause it offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/home/HudFixture.h"

namespace ramparion::hud_test {
namespace {

using Speed = BattleSpeedUI::GameSpeed;
using Res = Define::Resource;

// Checks that the chosen speed, the engine's time scale, the caption and the stock of x3 seconds
// stay in step. A click or a battle start applies the choice; x3 then takes one unit per real
// second and falls back to x1.5 when the stock is empty. A battle end puts the time scale back to
// 1 and stops the spending but keeps the choice for the next battle. Tests that begin at x3
// therefore set stock and choice before starting the battle.
class BattleSpeedUITest : public HudFixture {
  protected:
    std::string Caption() { return speed()->txtSpeed()->text(); }
};

TEST_F(BattleSpeedUITest, ClicksCycleThroughTheSpeedsX3OnlyWithX3Time) {
    struct Case {
        int64_t x3Seconds;
        std::vector<std::string> captions;
    };
    // With 60 seconds the fourth click closes the circle; with none the second click passes over
    // x3 and lands on x1.
    for (const Case& c :
         {Case{60, {"x1.5", "x3", "x1", "x1.5"}}, Case{0, {"x1.5", "x1", "x1.5"}}}) {
        SCOPED_TRACE(c.x3Seconds);
        SetStock(Res::X3SpeedSecond, c.x3Seconds);
        // The first row ends on x1.5; without this the second would begin there and its captions
        // would be one step off.
        speed()->xSpeed = Speed::X1;
        StartBattle();
        for (const std::string& want : c.captions) {
            speed()->OnBtnSpeedClick();
            EXPECT_EQ(Caption(), want);
            EXPECT_FLOAT_EQ(timeScale(), speed()->timeScale()) << "a click applies at once";
        }
        EndBattle();
    }
}

TEST_F(BattleSpeedUITest, TheSpeedButtonIsTappedThroughTheBattlePanel) {
    EXPECT_FALSE(driver.CanTap(kSpeedButton)) << "the battle panel is hidden between battles";
    StartBattle();
    Tap(kSpeedButton);
    EXPECT_EQ(speed()->xSpeed, Speed::X1_5);
    EXPECT_FLOAT_EQ(timeScale(), 1.5f);
    EXPECT_EQ(Caption(), "x1.5");
}

TEST_F(BattleSpeedUITest, OneX3SecondAtABattleStartRunsOutAfterOneRealSecond) {
    SetStock(Res::X3SpeedSecond, 1);
    speed()->xSpeed = Speed::X3;
    StartBattle();
    EXPECT_FLOAT_EQ(timeScale(), 3);
    EXPECT_EQ(Caption(), "x3");
    // 0.9 and then 1.1 seconds bracket the charge: a unit is taken when its second is over, not
    // when it begins.
    StepRealSeconds(0.9);
    EXPECT_EQ(Stock(Res::X3SpeedSecond), 1);
    StepRealSeconds(0.2);
    EXPECT_EQ(Stock(Res::X3SpeedSecond), 0);
    EXPECT_EQ(speed()->xSpeed, Speed::X1_5);
    EXPECT_EQ(Caption(), "x1.5");
    EXPECT_FLOAT_EQ(timeScale(), 1.5f);
    EXPECT_FALSE(speed()->countingDown());
}

TEST_F(BattleSpeedUITest, APauseDuringX3KeepsSpendingOneSecondPerRealSecond) {
    SetStock(Res::X3SpeedSecond, 10);
    speed()->xSpeed = Speed::X3;
    StartBattle();
    speed()->PauseGameSpeed();
    EXPECT_FLOAT_EQ(timeScale(), 0);
    // The time scale is 0 here, yet three units go, 10 to 7.
    StepRealSeconds(3.05);
    EXPECT_EQ(Stock(Res::X3SpeedSecond), 7);
    speed()->ResumeGameSpeed();
    EXPECT_FLOAT_EQ(timeScale(), 3);
}

TEST_F(BattleSpeedUITest, ABattleEndPutsX1BackAndTheNextBattleTakesTheChoiceAgain) {
    SetStock(Res::X3SpeedSecond, 2);
    speed()->xSpeed = Speed::X3;
    StartBattle();
    // One of the two seconds is spent, which leaves one for the next battle to start at x3.
    StepRealSeconds(1.05);
    EndBattle();
    EXPECT_FLOAT_EQ(timeScale(), 1);
    StepRealSeconds(2.0);
    EXPECT_EQ(Stock(Res::X3SpeedSecond), 1) << "nothing is spent between battles";

    StartBattle();
    EXPECT_FLOAT_EQ(timeScale(), 3) << "x3 time remains";
    EndBattle();
    // The choice is still x3, so only the empty stock can bring the next battle down to x1.5.
    SetStock(Res::X3SpeedSecond, 0);
    StartBattle();
    EXPECT_EQ(speed()->xSpeed, Speed::X1_5) << "no x3 time left";
    EXPECT_FLOAT_EQ(timeScale(), 1.5f);
}

TEST_F(BattleSpeedUITest, ResumeRestoresTheChosenSpeed) {
    StartBattle();
    speed()->OnBtnSpeedClick();
    speed()->PauseGameSpeed();
    speed()->ResumeGameSpeed();
    EXPECT_FLOAT_EQ(timeScale(), 1.5f);
}

TEST_F(BattleSpeedUITest, X3ShowsTheTimeLeftForAWhile) {
    // 3725 = 3600 + 2 * 60 + 5.
    SetStock(Res::X3SpeedSecond, 3725);
    speed()->xSpeed = Speed::X3;
    StartBattle();
    engine::Text* left = speed()->txtTimeLeft.get();
    ASSERT_TRUE(left->gameObject()->activeSelf());
    EXPECT_EQ(left->text(), "X3 Time left: 01h 02m 05s");
    // Thousands of x3 seconds are left, so the label goes because its own time is up.
    StepRealSeconds(7.2);
    EXPECT_FALSE(left->gameObject()->activeSelf());
}

TEST_F(BattleSpeedUITest, UnmeteredX3SpendsNothing) {
    // Has to come before the clicks: with an empty metered stock the second click would give x1.
    speed()->x3Stock.SetUnmetered(true);
    StartBattle();
    speed()->OnBtnSpeedClick();
    speed()->OnBtnSpeedClick();
    EXPECT_EQ(speed()->xSpeed, Speed::X3) << "without any x3 time in the save";
    StepRealSeconds(3);
    EXPECT_EQ(Stock(Res::X3SpeedSecond), 0);
    EXPECT_FLOAT_EQ(timeScale(), 3);
}

TEST(BattleTimeStockTest, DurationTexts) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // 86399 is the last value without a day part; 90061 = 86400 + 3600 + 60 + 1 shows all four; a
    // negative count reads as zero.
    for (const Case& c :
         {Case{0, "00h 00m 00s"}, Case{3725, "01h 02m 05s"}, Case{86399, "23h 59m 59s"},
          Case{90061, "01d 01h 01m 01s"}, Case{-5, "00h 00m 00s"}})
        EXPECT_EQ(BattleTimeStock::DurationText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace ramparion::hud_test
