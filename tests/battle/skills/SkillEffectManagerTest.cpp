/*
 * Checks how timed attribute boosts are added to a unit, replaced, expired and removed. Effects go
 * in through AddEffect, change the unit's EffectBonusStats, and leave through ManageEffects once
 * battle time passes their end, or through RemoveEffects at once. The fixture logs the added and
 * removed events as "+key" and "-key", so tests can check the order of events along with the
 * stats.
 */
#include "battle/skills/SkillEffectManager.h"

#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "battle/skills/TimedEffectAttributeBoost.h"

namespace ramparion::battle_test {
namespace {

class SkillEffectManagerTest : public BattleTest {
  protected:
    SkillEffectManagerTest() {
        manager.OnSkillEffectAdded.Add(
            [this](const BaseSkillEffectPtr& e) { log.push_back("+" + e->Key()); });
        manager.OnSkillEffectRemoved.Add(
            [this](const BaseSkillEffectPtr& e) { log.push_back("-" + e->Key()); });
    }
    // The clock of an effect starts when it is built here, not when it is added. The target is set
    // at once, since AddEffect is not given one.
    TimedEffectAttributeBoostPtr Effect(const std::string& key, const std::string& attribute,
                                        float change, float duration) {
        auto e = std::make_shared<TimedEffectAttributeBoost>(key, attribute, change, duration);
        e->SetTarget(unit);
        return e;
    }
    void Seconds(double s) { app.StepSeconds(s); }

    // The declaration order matters: manager and effect are references reached through unit, so
    // unit must be initialized first. All three are ready before the constructor body adds its
    // handlers.
    TestUnit* unit = MakeUnit(MonsterRecord{});
    SkillEffectManager& manager = *unit->SkillEffectManager();
    AttributeStats& effect = unit->StatsModule()->EffectBonusStats;
    std::vector<std::string> log;
};

TEST_F(SkillEffectManagerTest, SecondCastTakesThePlaceAndMovesTheExpiry) {
    manager.AddEffect(Effect("skill:S:Slow", "Slow", -30, 2), false);
    Seconds(1);
    auto second = Effect("skill:S:Slow", "Slow", -50, 2);
    // The second cast was built at 1 s and ends at 3 s. It replaces the first object under the
    // same key, but its -50 is not applied and no second added event is raised.
    manager.AddEffect(second, false);
    ASSERT_EQ(manager.managedEffects().size(), 1u);
    EXPECT_EQ(manager.managedEffects()[0], second);
    // The first change stays in force under the key.
    EXPECT_FLOAT_EQ(effect.MoveSpeed, -30);
    EXPECT_EQ(log, (std::vector<std::string>{"+skill:S:Slow"}));

    // Battle time is now 2.5 s, past the first effect's end at 2 s but before the second's at 3 s.
    Seconds(1.5);
    manager.ManageEffects();
    EXPECT_EQ(manager.managedEffects().size(), 1u);
    // At 3.1 s the replacement has run out too, and the original -30 is taken back in full.
    Seconds(0.6);
    manager.ManageEffects();
    EXPECT_TRUE(manager.managedEffects().empty());
    EXPECT_FLOAT_EQ(effect.MoveSpeed, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"+skill:S:Slow", "-skill:S:Slow"}));
}

TEST_F(SkillEffectManagerTest, StackingAppendsEvenWithTheSameKey) {
    // With the stacking flag set, the key is not used to find an effect to replace, so both are
    // kept and both raise the added event.
    manager.AddEffect(Effect("k", "ATK", 10, 5), true);
    manager.AddEffect(Effect("k", "ATK", 10, 5), true);
    EXPECT_EQ(manager.managedEffects().size(), 2u);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SkillEffectManagerTest, DifferentKeysAddUpAndExpireApart) {
    manager.AddEffect(Effect("skill:A:ATK", "ATK", 10, 1), false);
    manager.AddEffect(Effect("skill:B:ATK", "ATK", 15, 3), false);
    EXPECT_FLOAT_EQ(effect.ATK, 25);
    // After 2 s the 1 s effect has ended and the 3 s one has not, so 25 falls to 15. At 4 s both
    // are gone.
    Seconds(2);
    manager.ManageEffects();
    EXPECT_FLOAT_EQ(effect.ATK, 15);
    Seconds(2);
    manager.ManageEffects();
    EXPECT_FLOAT_EQ(effect.ATK, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"+skill:A:ATK", "+skill:B:ATK", "-skill:A:ATK",
                                             "-skill:B:ATK"}));
}

TEST_F(SkillEffectManagerTest, ExpiresWhenBattleTimeReachesTheEnd) {
    // A duration of 0 ends at the moment of creation, and an end equal to the current battle time
    // already counts as expired.
    auto e = Effect("k", "DEF", 5, 0);
    EXPECT_TRUE(e->IsExpired());
    e->ExpiresAt = TimedEffectAttributeBoost::BattleTime() + 0.5;
    EXPECT_FALSE(e->IsExpired());
    e->ExpiresAt = TimedEffectAttributeBoost::BattleTime();
    EXPECT_TRUE(e->IsExpired());
}

TEST_F(SkillEffectManagerTest, BattleSpeedShortensEffectsInRealTime) {
    manager.AddEffect(Effect("k", "ATK", 10, 1), false);
    app.time().SetTimeScale(3);
    // At scale 3, one second of battle time takes a third of a real second. With a step of about
    // 1/60 s, 19 frames give 0.95 s and 21 give 1.05 s, on either side of the end.
    app.StepFrames(19);
    manager.ManageEffects();
    EXPECT_EQ(manager.managedEffects().size(), 1u);
    app.StepFrames(2);
    manager.ManageEffects();
    EXPECT_TRUE(manager.managedEffects().empty());
}

TEST_F(SkillEffectManagerTest, CloneClockStartsAtCloning) {
    auto original = Effect("k", "ATK", 10, 2);
    Seconds(1.5);
    // The clone gets its own boost object and no target, and its full 2 s run from now, so it ends
    // 1.5 s after the original.
    auto clone = original->CloneTimed();
    EXPECT_EQ(clone->Key(), "k");
    EXPECT_EQ(clone->TheBoost->Attribute, "ATK");
    EXPECT_FLOAT_EQ(clone->TheBoost->Change, 10);
    EXPECT_NE(clone->TheBoost, original->TheBoost);
    EXPECT_FALSE(clone->Target);
    EXPECT_NEAR(clone->ExpiresAt - original->ExpiresAt, 1.5, 1e-6);
}

TEST_F(SkillEffectManagerTest, RemoveEffectsWalksEverythingAndEmptyIsSilent) {
    manager.RemoveEffects();
    EXPECT_TRUE(log.empty());
    manager.AddEffect(Effect("a", "ATK", 1, 9), false);
    manager.AddEffect(Effect("b", "HP", 1, 9), false);
    log.clear();
    manager.RemoveEffects();
    // Removal runs from the newest effect to the oldest.
    EXPECT_EQ(log, (std::vector<std::string>{"-b", "-a"}));
    EXPECT_EQ(effect, AttributeStats());
}

TEST_F(SkillEffectManagerTest, HandlerThatRemovesAnotherEffectDuringTheWalk) {
    auto a = Effect("a", "ATK", 1, 0.1f);
    auto b = Effect("b", "HP", 1, 0.1f);
    manager.AddEffect(a, false);
    manager.AddEffect(b, false);
    manager.OnSkillEffectRemoved.Add([&](const BaseSkillEffectPtr& e) {
        // The handler removes a while the manager is still removing b, so the walk must cope with
        // the list shrinking under it. The test on b keeps the nested removal of a from starting
        // another one.
        if (e == b && !manager.managedEffects().empty()) manager.RemoveEffect(a);
    });
    Seconds(1);
    manager.ManageEffects();
    EXPECT_TRUE(manager.managedEffects().empty());
    // Stats back at their defaults show that neither change was left behind or taken off twice.
    EXPECT_EQ(effect, AttributeStats());
}

}  // namespace
}  // namespace ramparion::battle_test
