/*
 * Checks that delayed summons run in order of their due time on the scaled battle clock and are
 * dropped when the battle ends. Each summon records its id and time when its callback runs.
 */
#include "battle/spawning/SummonUnitInvoker.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/monsters/BattleSceneTestSupport.h"

namespace ramparion::battle_test {
namespace {

class SummonUnitInvokerTest : public BattleScene {
  protected:
    SummonUnitInvokerTest() { invoker.Init(*gm); }
    // The invoker is a singleton shared by all tests, so waiting summons and its link to this
    // scene's manager must not outlive the test.
    ~SummonUnitInvokerTest() override { SummonUnitInvoker::ResetForTest(); }

    void Summon(float delay, int id) {
        invoker.DelaySummonUnit(delay, [this, id] {
            summoned.push_back(id);
            times.push_back(app.time().time());
        });
    }

    SummonUnitInvoker& invoker = SummonUnitInvoker::Instance();
    std::vector<int> summoned;
    std::vector<double> times;
};

TEST_F(SummonUnitInvokerTest, RunsEachSummonAfterItsDelayOfBattleTime) {
    app.time().SetTimeScale(3);
    Summon(1.5f, 1);
    Summon(0.5f, 2);
    // At three times speed this is 0.4 s of battle time, and the next step brings it to 2.4 s.
    app.StepSeconds(0.4 / 3);
    EXPECT_TRUE(summoned.empty());
    app.StepSeconds(2.0 / 3);
    EXPECT_EQ(summoned, (std::vector<int>{2, 1}));
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 0.5, 0.06);
    EXPECT_NEAR(times[1], 1.5, 0.06);
}

TEST_F(SummonUnitInvokerTest, SummonsStillWaitingAtTheBattleEndNeverCome) {
    Summon(0.2f, 1);
    Summon(5, 2);
    app.StepSeconds(0.5);
    // Lost: the end comes after the manager's one-second pause.
    gm->ExitBattle(Define::BattleEndStatus::Lose).Forget();
    // Runs past the 5 s at which the second summon was due.
    app.StepSeconds(6);
    EXPECT_EQ(summoned, std::vector<int>{1});

    // The next battle's summons come as usual.
    Summon(0.1f, 3);
    app.StepSeconds(0.3);
    EXPECT_EQ(summoned, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace ramparion::battle_test
