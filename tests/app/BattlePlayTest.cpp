// One battle advanced from outside, frame by frame.
#include "app/BattlePlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/BattleRunner.h"
#include "app/ScratchSave.h"
#include "battle/GameManager.h"
#include "engine/core/Application.h"

namespace ramparion::app {
namespace {

using Status = Define::BattleEndStatus;

// A new game in a save folder of its own, booted into the game scene.
class BattlePlayTest : public ::testing::Test {
  protected:
    BattlePlayTest() { runner.Boot(); }
    // The body runs before the members are destroyed, so background work has ended while the
    // application and its save folder still exist.
    ~BattlePlayTest() override { app.workers().WaitIdle(); }

    // Steps until the battle is over or `frames` have run; the frames it took.
    int StepUntilOver(BattlePlay& battle, int frames) {
        // Each round steps the application first and then lets the battle look at the new frame. A
        // battle that is already over gives 0 and steps nothing.
        int n = 0;
        while (n < frames && !battle.over()) {
            app.Step();
            ++n;
            battle.Advance();
        }
        return n;
    }

    // Members are built from the top down and destroyed in reverse, so the folder is there before
    // the application starts and outlasts both it and the runner.
    ScratchSave save;
    engine::Application app;
    BattleRunner runner{app};
};

TEST_F(BattlePlayTest, GivingUpEndsTheBattleAtOnceAndOnlyOnce) {
    int ends = 0;
    engine::Subscription counted = runner.gameManager().OnBattleEnd.Subscribe(
        [&](Status, BattleMode, int32_t, bool) { ++ends; });
    std::unique_ptr<BattlePlay> battle = runner.BeginNormalBattle(3);
    EXPECT_FLOAT_EQ(app.time().timeScale(), 3);
    StepUntilOver(*battle, 30);
    ASSERT_FALSE(battle->over());

    battle->GiveUp();
    ASSERT_TRUE(battle->over()) << "a give-up needs no further frame";
    battle->GiveUp();
    EXPECT_TRUE(battle->Advance());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(battle->line().result, Status::GiveUp);
    // A frame is worth 1/60 s times the speed: 30 frames at x3 give 1.5 s. Neither the give-up nor
    // the extra Advance() adds time.
    EXPECT_NEAR(battle->line().seconds, 30 * 3 / 60.0, 1e-6);
    EXPECT_FLOAT_EQ(app.time().timeScale(), 1) << "between battles the game runs at x1";
    EXPECT_EQ(runner.gameManager().BattleState(), BattleState::Ready);
}

TEST_F(BattlePlayTest, ASecondBattleIsRefusedWhileOneGoesOn) {
    std::unique_ptr<BattlePlay> battle = runner.BeginNormalBattle(1.5f);
    try {
        runner.BeginWave(1, 3);
        ADD_FAILURE() << "a second battle started";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "the battle manager is not ready for a battle");
    }
    EXPECT_FLOAT_EQ(app.time().timeScale(), 1.5f) << "the refused start left the speed alone";
    StepUntilOver(*battle, 10);
    EXPECT_FALSE(battle->over());
    EXPECT_EQ(runner.gameManager().BattleState(), BattleState::GoingOn);
}

TEST_F(BattlePlayTest, ABattleLeftUnfinishedPutsTheSpeedBack) {
    {
        std::unique_ptr<BattlePlay> battle = runner.BeginNormalBattle(3);
        // The battle is still going when the pointer leaves its scope, so its destruction, and not
        // a result, has to bring x3 back to x1.
        StepUntilOver(*battle, 5);
    }
    EXPECT_FLOAT_EQ(app.time().timeScale(), 1);
}

}  // namespace
}  // namespace ramparion::app
