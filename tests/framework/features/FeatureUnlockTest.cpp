/*
 * Checks a gate that keeps its object inactive until player level, wave and castle level have
 * reached their thresholds. On waking it compares the current state: if all is met it stays
 * visible and listens to nothing, otherwise it hides and subscribes to the events of the
 * thresholds in use. An event makes it check all the conditions again, and once they hold it shows
 * itself and unsubscribes. The tests change the state singletons and raise the events by hand, and
 * count listeners to catch subscriptions left behind.
 */
#include <gtest/gtest.h>

#include "../widgets/WidgetFixture.h"
#include "framework/features/FeatureUnlock.h"
#include "state/GD_Castle.h"
#include "state/GD_Player.h"

namespace ramparion {
namespace {

class FeatureUnlockTest : public test::WidgetFixture {
  protected:
    // The castle's row is in the table before SetState() sets a castle level. All eight formulas
    // are the constant "1", so no stat varies with the level.
    FeatureUnlockTest() {
        CharacterSO::Row castle;
        castle.Id = GD_Castle::Instance().Castle.Id;
        for (auto* formula : {&castle.ATK, &castle.ATKSpeed, &castle.CritRate, &castle.CritDMG,
                              &castle.HP, &castle.DEF, &castle.MoveSpeed, &castle.ATKRange})
            *formula = "1";
        tables->CharacterSO.SetRows({castle});
        SetState(1, 1, 1);
    }

    void SetState(int level, int wave, int castleLevel) {
        player().Level = level;
        player().CurrentWave = wave;
        GD_Castle::Instance().Castle.SetLevel(castleLevel);
    }

    // Thresholds are set before the gate wakes, as a layout sets them.
    FeatureUnlock* Gate(int level, int wave, int castleLevel) {
        auto* go = engine::GameObject::Create("Gate", screen);
        // The component does not wake on an inactive object, which leaves time to fill in the
        // thresholds.
        go->SetActive(false);
        auto* gate = go->AddComponent<FeatureUnlock>();
        gate->hideUntilPlayerLevel = level;
        gate->hideUntilWave = wave;
        gate->hideUntilCastleLevel = castleLevel;
        // The gate wakes inside this call and may switch the object off again, so the object can
        // be inactive when Gate() returns.
        go->SetActive(true);
        return gate;
    }

    static GD_Player& player() { return GD_Player::Instance(); }
    // Sums the three events a gate can subscribe to. Tests compare it with exact numbers, so
    // nothing else may be listening to them.
    static size_t Listeners() {
        return player().OnLevelUp.Count() + player().OnCurrentWaveChanged.Count() +
               GD_Castle::Instance().OnLevelUp.Count();
    }
};

struct GateCase {
    int level, wave, castle;           // thresholds
    int nowLevel, nowWave, nowCastle;  // state when the gate wakes
    bool shown;
    size_t listeners;
};

TEST_F(FeatureUnlockTest, CreationShowsOrHidesAndListensOnlyForItsThresholds) {
    // A threshold of 0 or less is switched off, and reaching one exactly is enough. In {5, 10, 0}
    // at level 5, wave 9, only the wave is short, yet the gate listens to both events in use,
    // hence 2; the unused castle threshold adds none.
    const GateCase cases[] = {
        {0, 0, 0, 1, 1, 1, true, 0},    {-1, 0, -3, 1, 1, 1, true, 0},
        {5, 10, 0, 5, 9, 1, false, 2},  {5, 10, 0, 5, 10, 1, true, 0},
        {5, 10, 3, 4, 10, 3, false, 3}, {0, 0, 3, 9, 9, 2, false, 1},
        {0, 0, 3, 9, 9, 3, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.wave << "/" << c.castle);
        SetState(c.nowLevel, c.nowWave, c.nowCastle);
        FeatureUnlock* gate = Gate(c.level, c.wave, c.castle);
        EXPECT_EQ(gate->IsUnlock(), c.shown);
        EXPECT_EQ(gate->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(Listeners(), c.listeners);
        // Destroyed at once so that the next case starts from zero listeners.
        engine::DestroyImmediate(gate->gameObject());
        EXPECT_EQ(Listeners(), 0u);
    }
}

TEST_F(FeatureUnlockTest, WaveEventRechecksEveryThresholdAndDropsTheListenersWhenShown) {
    SetState(4, 9, 1);
    FeatureUnlock* gate = Gate(5, 10, 0);
    // Raised with the stored wave still at 9, then again at 10. Level 4 keeps the gate shut both
    // times, and it must stay subscribed, since the level event further down is what opens it.
    player().OnCurrentWaveChanged.Invoke(10);
    player().CurrentWave = 10;
    player().OnCurrentWaveChanged.Invoke(10);
    EXPECT_FALSE(gate->gameObject()->activeSelf()) << "level 4 is still short of 5";
    player().Level = 5;
    player().OnLevelUp.Invoke(4, 5);
    EXPECT_TRUE(gate->IsUnlock());
    EXPECT_TRUE(gate->gameObject()->activeSelf());
    EXPECT_FALSE(gate->IsListening());
    EXPECT_EQ(Listeners(), 0u);
}

TEST_F(FeatureUnlockTest, CastleGateIgnoresPlayerEventsAndOpensOnCastleLevelUp) {
    SetState(1, 1, 2);
    FeatureUnlock* gate = Gate(0, 0, 3);
    EXPECT_EQ(player().OnLevelUp.Count(), 0u);
    EXPECT_EQ(player().OnCurrentWaveChanged.Count(), 0u);
    // The stored level changes before the event is raised, so a check that reads the state finds
    // 3.
    GD_Castle::Instance().Castle.SetLevel(3);
    GD_Castle::Instance().OnLevelUp.Invoke(3);
    EXPECT_TRUE(gate->gameObject()->activeSelf());
    EXPECT_EQ(Listeners(), 0u);
}

TEST_F(FeatureUnlockTest, HiddenGateDestroyedLeavesNoListener) {
    SetState(1, 1, 1);
    FeatureUnlock* gate = Gate(20, 30, 4);
    EXPECT_EQ(Listeners(), 3u);
    // A hidden gate is already inactive when it is destroyed, so unsubscribing must not depend on
    // its being visible. Destroy() is deferred, hence the frame before the count.
    engine::Destroy(gate->gameObject());
    driver.StepFrames(1);
    EXPECT_EQ(Listeners(), 0u);
    // Events after that reach nobody.
    player().Level = 20;
    player().OnLevelUp.Invoke(19, 20);
}

// Screens derive gates with conditions of their own.
class ClosedUntilToldGate : public FeatureUnlock {
  public:
    // Both parts must hold: the flag can keep the gate shut but cannot open it below a threshold.
    bool CanUnlock() const override { return open && FeatureUnlock::CanUnlock(); }
    bool open = false;
};

TEST_F(FeatureUnlockTest, DerivedConditionsJoinTheThresholds) {
    SetState(10, 10, 1);
    auto* go = engine::GameObject::Create("Custom", screen);
    go->SetActive(false);
    auto* gate = go->AddComponent<ClosedUntilToldGate>();
    gate->hideUntilPlayerLevel = 5;
    go->SetActive(true);
    // Level 10 already meets the threshold of 5, so only `open` is holding the gate back.
    EXPECT_FALSE(go->activeSelf());
    gate->open = true;
    // Setting the flag raises no event, so the gate has to be told to check again.
    gate->CheckUnlock();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(Listeners(), 0u);
}

}  // namespace
}  // namespace ramparion
