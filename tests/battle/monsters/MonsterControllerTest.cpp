/*
 * Runs monsters in a stepped battle scene and checks that state, animator flags, target and move
 * speed change together. Tests spawn a monster, step the app until a condition holds, then send it
 * an effect or damage and read the controller, its modules and the castle. Two targets are tracked
 * apart: the movement module's enemy is the one walked to, the attack module's enemy the one being
 * hit. Effect starts and ends are heard through a global observer that the fixture subscribes to.
 * Waiting for a state first matters, because the same stun means something different to a
 * marching, an attacking and a pausing monster.
 */
#include "battle/monsters/MonsterController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/attack/MeleeAttackModule.h"
#include "battle/attack/SingleEnemyAimedBulletAttackModule.h"
#include "battle/monsters/BattleSceneTestSupport.h"
#include "engine/physics/SphereCollider.h"

namespace ramparion::battle_test {
namespace {

using State = MonsterController::State;
using engine::Vector3;

// The castle is built by its member initializer, before the constructor body subscribes and before
// a test body spawns anything. Monsters therefore find a castle to march to from their first
// frame.
class MonsterControllerTest : public BattleScene {
  protected:
    MonsterControllerTest() {
        effects =
            SingletonObserver<EffectAddRemove>::Instance().Listen([this](const EffectAddRemove& m) {
                // Each message becomes its name plus a sign, so a stun that starts and ends reads
                // as "Stun+", "Stun-". Comparing the whole list checks order and duplicates at
                // once.
                published.push_back(m.EffectName +
                                    (m.Status == EffectAddRemove::EStatus::Add ? "+" : "-"));
                hashes.push_back(m.CharacterHash);
            });
    }

    // A monster standing at the border and hitting the castle.
    MonsterController* AttackingTheCastle() {
        // From z 36 a grunt has about 1.5 to walk to its stop at z 34.5, roughly 0.3 s at speed 5.
        MonsterController* m = Spawn(kGrunt, {12, 0, 36});
        StepUntil([&] { return m->currentState() == State::Attack; });
        return m;
    }

    static bool Bool(MonsterController* m, const char* name) {
        return m->animator()->GetBool(name);
    }

    CastleController* castle = MakeCastle();
    engine::Subscription effects;
    std::vector<std::string> published;
    std::vector<int32_t> hashes;
};

TEST_F(MonsterControllerTest, MarchesToTheLaneBorderAndHitsTheCastleOncePerAttackCycle) {
    MonsterController* m = Spawn(kShortReach, {12, 0, 45});
    EXPECT_EQ(m->currentState(), State::Move);
    EXPECT_TRUE(Bool(m, "Move"));
    StepUntil([&] { return m->currentState() == State::Attack; });
    ASSERT_EQ(m->currentState(), State::Attack);
    // An exact comparison: the monster has to stop on the border itself, not up to one frame's
    // walk before or past it. That leaves it 0.6 from the castle's front at z 33.
    EXPECT_FLOAT_EQ(m->transform().position().z, 33.6f);
    EXPECT_FLOAT_EQ(m->transform().position().x, 12);
    EXPECT_EQ(m->attackModule()->Enemy.get(), castle);
    EXPECT_TRUE(Bool(m, "Attack"));
    EXPECT_FALSE(Bool(m, "Move"));

    float full = castle->StatsModule()->HP();
    app.StepSeconds(3.0);
    // One attack per second at ATKSpeed 1; each blow does the monster's 10 ATK.
    EXPECT_NEAR(full - castle->StatsModule()->HP(), 30, 10.01);
    // The tolerance above admits a loss of 20 to 40, because the blow timing may shift by one
    // against the 3 s window. More than 15 lost means at least two blows landed.
    EXPECT_LT(castle->StatsModule()->HP(), full - 15);
    EXPECT_FLOAT_EQ(m->transform().position().z, 33.6f);
}

TEST_F(MonsterControllerTest, ALongerReachHitsTheCastleBeforeTheBorder) {
    MonsterController* m = Spawn(kGrunt, {12, 0, 45});
    StepUntil([&] { return m->currentState() == State::Attack; });
    ASSERT_EQ(m->attackModule()->Enemy.get(), castle);
    // Range 1.5 touches the castle's front at z 33 from z 34.5.
    EXPECT_NEAR(m->transform().position().z, 34.5f, 0.1f);
}

TEST_F(MonsterControllerTest, AShooterHitsTheCastleWithItsArrowsFromItsRange) {
    MonsterController* m = Spawn(kShooter, {12, 0, 45});
    StepUntil([&] { return m->currentState() == State::Attack; });
    ASSERT_EQ(m->attackModule()->Enemy.get(), castle);
    // Four units in front of the castle's front at z 33, well before the border, so the shooter
    // stops for its range.
    EXPECT_NEAR(m->transform().position().z, 37, 0.1f);
    float full = castle->StatsModule()->HP();
    // Stepping ends on the first frame with a loss, so the exact check below sees a single arrow
    // of 10.
    StepUntil([&] { return castle->StatsModule()->HP() < full; }, 3);
    EXPECT_FLOAT_EQ(castle->StatsModule()->HP(), full - 10);
}

TEST_F(MonsterControllerTest, VelocityFollowsTheMarch) {
    MonsterController* m = Spawn(kGrunt, {12, 0, 50});
    app.StepFrames(10);
    // The march runs toward smaller z, so a move speed of 5 shows as a velocity of -5.
    EXPECT_NEAR(m->Velocity().z, -5, 0.05);
    EXPECT_NEAR(m->Velocity().x, 0, 1e-4);
}

TEST_F(MonsterControllerTest, ModulesAndSpheresFollowTheMonsterKind) {
    struct Case {
        int32_t id;
        bool shooter;
        float sensingRadius;
        // Layer lists are compared as whole vectors, so their order counts as well as their
        // content.
        std::vector<int32_t> sensingLayers;
        std::vector<int32_t> rangeLayers;
        // The boss row expects a null effect manager, which is why the effect tests afflict
        // grunts.
        bool effectManager;
    };
    // Earlier rows' monsters stay in the scene while later ones are checked, so the expectations
    // read what each monster was set up with and step no frames.
    for (const Case& c : std::vector<Case>{
             {kGrunt, false, 10, {9, 10}, {9, 10, 8}, true},
             {kLongRangeGrunt, false, 12, {9, 10}, {9, 10, 8}, true},
             {kShooter, true, 10, {9, 10}, {9, 10, 8}, true},
             {kBoss, false, 10, {8}, {8}, false},
         }) {
        SCOPED_TRACE(c.id);
        MonsterController* m = Spawn(c.id, {12, 0, 50});
        EXPECT_EQ(m->gameObject()->layer(), 6);
        // Together with the next check this demands exactly one of the two module types per
        // monster: a null or foreign module would fail both ways for one of them.
        EXPECT_EQ(dynamic_cast<SingleEnemyAimedBulletAttackModule*>(m->attackModule()) != nullptr,
                  c.shooter);
        EXPECT_EQ(dynamic_cast<MeleeAttackModule*>(m->attackModule()) != nullptr, !c.shooter);
        EXPECT_EQ(m->enemyDetection()->EnemyLayers, c.sensingLayers);
        EXPECT_EQ(m->enemyInAttackRangeDetection()->EnemyLayers, c.rangeLayers);
        EXPECT_FLOAT_EQ(
            m->enemyDetection()->gameObject()->GetComponent<engine::SphereCollider>()->radius(),
            c.sensingRadius);
        EXPECT_EQ(m->SkillEffectManager() != nullptr, c.effectManager);
        EXPECT_EQ(m->IsBoss(), c.id == kBoss);
    }
}

TEST_F(MonsterControllerTest, StunAndFreezeHoldTheMonsterAndPublishBothEnds) {
    // Both attributes must lead to the same Stun state, while the published name stays that of the
    // attribute.
    for (const char* attribute : {"Stun", "Freeze"}) {
        SCOPED_TRACE(attribute);
        // The final comparison wants exactly one start and one end, so messages of the previous
        // pass must go first.
        published.clear();
        MonsterController* m = Spawn(kGrunt, {12, 0, 45});
        app.Step();
        Afflict(m, Effect(attribute, 0, 1));
        EXPECT_EQ(m->currentState(), State::Stun);
        EXPECT_TRUE(m->isStun());
        EXPECT_FALSE(Bool(m, "Move"));
        EXPECT_FALSE(Bool(m, "Attack"));
        float z = m->transform().position().z;
        // Half of the 1 s effect. The monster must not have moved at all, hence the exact
        // comparison with the position taken at its start.
        app.StepSeconds(0.5);
        EXPECT_FLOAT_EQ(m->transform().position().z, z);
        EXPECT_EQ(m->animator()->currentStateName(), "Stun");

        StepUntil([&] { return !m->isStun(); }, 1);
        EXPECT_EQ(m->currentState(), State::Move);
        EXPECT_TRUE(Bool(m, "Move"));
        app.StepSeconds(0.2);
        EXPECT_LT(m->transform().position().z, z);
        // Two entries and no more: holding the monster for many frames must not publish the start
        // again.
        EXPECT_EQ(published, (std::vector<std::string>{std::string(attribute) + "+",
                                                       std::string(attribute) + "-"}));
        EXPECT_EQ(hashes.back(), static_cast<int32_t>(m->gameObject()->GetHashCode()));
        // Removes this monster before the next pass spawns another at the same spot.
        engine::DestroyImmediate(m->gameObject());
    }
}

TEST_F(MonsterControllerTest, SlowAndKnockbackChangeTheMarchSpeedAndBack) {
    struct Case {
        const char* attribute;
        float change;  // percent of move speed
        // Base speed 5 changed by the percentage: -50 gives 2.5, -200 gives 5 - 10 = -5, -150
        // gives 5 - 7.5 = -2.5. A DEF change leaves 5.
        float speedWhileOn;
        std::vector<std::string> messages;
        // A speed below zero breaks off the attack and puts the monster into Move. A slow that
        // keeps the speed positive lets it go on attacking.
        State stateWhileOn;
    };
    for (const Case& c : std::vector<Case>{
             {"Slow", -50, 2.5f, {"Slow+", "Slow-"}, State::Attack},
             {"Knockback", -200, -5, {}, State::Move},
             {"Recede", -150, -2.5f, {}, State::Move},
             {"DEF", -50, 5, {}, State::Attack},
         }) {
        SCOPED_TRACE(c.attribute);
        published.clear();
        MonsterController* m = AttackingTheCastle();
        ASSERT_EQ(m->currentState(), State::Attack);
        Afflict(m, Effect(c.attribute, c.change, 0.5f));
        EXPECT_FLOAT_EQ(m->MovementModule()->MoveSpeed, c.speedWhileOn);
        EXPECT_EQ(m->currentState(), c.stateWhileOn);
        if (c.stateWhileOn == State::Move) {
            // Pushed back up the lane, away from the castle line it marches to.
            float z = m->transform().position().z;
            app.StepSeconds(0.2);
            EXPECT_GT(m->transform().position().z, z);
            EXPECT_TRUE(Bool(m, "Move"));
            EXPECT_FALSE(Bool(m, "Attack"));
        }
        // The 0.5 s effect is over once the manager's list is empty. The speed must then be
        // exactly 5 again, not a value that drifted through adding and subtracting.
        StepUntil([&] { return m->SkillEffectManager()->managedEffects().empty(); }, 1);
        EXPECT_FLOAT_EQ(m->MovementModule()->MoveSpeed, 5);
        EXPECT_EQ(published, c.messages);
        // The next row needs a fresh monster, unaffected by this one's effects.
        engine::DestroyImmediate(m->gameObject());
        app.Step();
    }
}

TEST_F(MonsterControllerTest, AttackSpeedEffectRetimesTheAttackClip) {
    MonsterController* m = AttackingTheCastle();
    EXPECT_FLOAT_EQ(m->animator()->speed(), 1);
    Afflict(m, Effect("ATKSpeed", 100, 5));
    // At two attacks per second a cycle lasts 0.5 s, shorter than the 1 s clip, so the clip plays
    // at double speed and no time is left for a pause.
    EXPECT_FLOAT_EQ(m->animator()->speed(), 2);
    EXPECT_FLOAT_EQ(m->timeWaitToAttack(), 0);
    // The separate name keeps both effects active. Their percentages add up on the base, 1 + 1.0 -
    // 0.5 = 1.5; multiplying them would give 2 * 0.5 = 1.
    Afflict(m, Effect("ATKSpeed", -50, 5, "slower"));
    EXPECT_FLOAT_EQ(m->animator()->speed(), 1.5f);
}

TEST_F(MonsterControllerTest, StunInThePostAttackPauseStopsItAndTheStunEndAttacksAgain) {
    // The boss pauses without any effect, since its own attack speed already makes the cycle
    // longer than the clip.
    MonsterController* boss = Spawn(kBoss, {12, 0, 36});
    StepUntil([&] { return boss->isWaitToAttack(); });
    ASSERT_TRUE(boss->isWaitToAttack());
    EXPECT_FLOAT_EQ(boss->timeWaitToAttack(), 1);  // 0.5 attacks per second, 1 s clip

    MonsterController* m = AttackingTheCastle();
    // Halves the grunt's one attack per second: a cycle of 2 s less the 1 s clip leaves a 1 s
    // pause to be stunned in.
    Afflict(m, Effect("ATKSpeed", -50, 10));
    StepUntil([&] { return m->isWaitToAttack(); }, 2);
    ASSERT_TRUE(m->isWaitToAttack());
    // Shorter than the pause, so the monster is free again while the old pause would still be
    // running. Being in Attack afterwards shows that the pause was dropped and not resumed.
    Afflict(m, Effect("Stun", 0, 0.3f));
    EXPECT_FALSE(m->isWaitToAttack());
    EXPECT_FALSE(Bool(m, "WaitToAttack"));
    StepUntil([&] { return !m->isStun(); }, 1);
    EXPECT_EQ(m->currentState(), State::Attack);
    EXPECT_EQ(m->attackModule()->Enemy.get(), castle);
    // The 10 s slowdown outlasts the stun, so the pause for the next cycle is still 1 s.
    EXPECT_FLOAT_EQ(m->timeWaitToAttack(), 1);
}

TEST_F(MonsterControllerTest, TheFirstOfTwoStunsToEndEndsTheStun) {
    MonsterController* m = AttackingTheCastle();
    Afflict(m, Effect("Stun", 0, 0.2f, "short"));
    app.Step();
    // Lasts 2 s, well past the 1 s the next wait allows. Release within that time can come from
    // the short stun alone.
    Afflict(m, Effect("Stun", 0, 2, "long"));
    StepUntil([&] { return !m->isStun(); }, 1);
    EXPECT_EQ(m->currentState(), State::Attack);
    // Gives the animator a few updates to act on a trigger that might still be pending.
    app.StepFrames(3);
    // The second stun's trigger does not drag the animator back into the stun.
    EXPECT_NE(m->animator()->currentStateName(), "Stun");
}

TEST_F(MonsterControllerTest, DeathIsFinalAndEndsTheMonstersTimers) {
    MonsterController* m = AttackingTheCastle();
    // Turns false once the object is destroyed, which lets the test detect removal without
    // touching the raw pointer.
    engine::Ref<MonsterController> ref(m);
    // Still running when the damage lands, so its expiry falls after the death.
    Afflict(m, Effect("Stun", 0, 0.2f));
    // Far above a grunt's 100 HP, so one hit kills. The state must be Die at once, without a step
    // in between.
    m->StatsModule()->TakeDMG(1000, Define::Elemental::None);
    EXPECT_EQ(m->currentState(), State::Die);
    EXPECT_FALSE(Bool(m, "Move"));
    EXPECT_FALSE(Bool(m, "Attack"));

    // Neither the stun's expiry nor a fresh knockback brings the dead monster back.
    app.StepSeconds(0.5);
    ASSERT_TRUE(ref);
    EXPECT_EQ(m->currentState(), State::Die);
    // An effect already on its way when the monster died.
    auto late = Effect("Knockback", -200, 1);
    // The effect is handed straight to the manager, after the death. At -200 percent it would send
    // a living monster into Move, so it tests that path into another state.
    late->SetTarget(m);
    m->SkillEffectManager()->AddEffect(late, false);
    EXPECT_EQ(m->currentState(), State::Die);
    EXPECT_EQ(m->animator()->currentStateName(), "Die");
    float hp = castle->StatsModule()->HP();

    // With the 0.5 s above, more than the whole Die clip has now passed, so the object must be
    // gone and m may no longer be used. The castle's unchanged HP shows that no blow landed
    // meanwhile.
    app.StepSeconds(MonsterPrefabs::kDieClipLength);
    EXPECT_FALSE(ref);
    EXPECT_FLOAT_EQ(castle->StatsModule()->HP(), hp);
}

TEST_F(MonsterControllerTest, DeathInThePostAttackPauseStopsIt) {
    MonsterController* m = AttackingTheCastle();
    Afflict(m, Effect("ATKSpeed", -50, 10));
    StepUntil([&] { return m->isWaitToAttack(); }, 2);
    ASSERT_TRUE(m->isWaitToAttack());
    // The kill falls inside the 1 s pause made by the halved attack speed, and both the flag and
    // the animator bool must clear in the same call.
    m->StatsModule()->TakeDMG(1000, Define::Elemental::None);
    EXPECT_FALSE(m->isWaitToAttack());
    EXPECT_FALSE(Bool(m, "WaitToAttack"));
    // m is read again after this wait, so the wait has to end before the dead monster is removed.
    app.StepSeconds(0.9);
    EXPECT_EQ(m->currentState(), State::Die);
    EXPECT_EQ(m->animator()->currentStateName(), "Die");
}

TEST_F(MonsterControllerTest, AClipEndingAfterDeathStartsNoPause) {
    MonsterController* m = AttackingTheCastle();
    Afflict(m, Effect("ATKSpeed", -50, 10));
    // Guards the test's point: with no pause time left after the clip, no pause would start for a
    // living monster either.
    ASSERT_GT(m->timeWaitToAttack(), 0);
    m->StatsModule()->TakeDMG(1000, Define::Elemental::None);
    // Calls the clip's end event by hand on the dead monster. It still counts as handled and
    // returns true, but must not start the pause.
    EXPECT_TRUE(m->OnAnimationEvent("AnimationEvent_OnAttackCompleted"));
    EXPECT_FALSE(m->isWaitToAttack());
    EXPECT_FALSE(Bool(m, "WaitToAttack"));
}

// Spawn's last argument picks the behaviour: false hunts defenders, true prefers the castle.
TEST_F(MonsterControllerTest, ADefenderHunterWalksToTheLeaderAndTurnsToTheCastleWhenItDies) {
    // Eight units from the spawn point at z 44, inside the grunt's sensing radius of 10, so the
    // first step already finds the leader.
    TestUnit* leader = MakeLeader({12, 0, 36}, 20);
    MonsterController* m = Spawn(kGrunt, {12, 0, 44}, false);
    app.Step();
    EXPECT_EQ(m->MovementModule()->Enemy.get(), leader);
    StepUntil([&] { return m->currentState() == State::Attack; });
    EXPECT_EQ(m->attackModule()->Enemy.get(), leader);
    EXPECT_GT(m->transform().position().z, 36);

    StepUntil([&] { return !leader->StatsModule()->IsAlive(); }, 5);
    ASSERT_FALSE(leader->StatsModule()->IsAlive());
    EXPECT_EQ(m->currentState(), State::Move);
    // The dead leader must be cleared as walking target too, or the monster would keep heading for
    // where it stood.
    EXPECT_EQ(m->MovementModule()->Enemy.get(), nullptr);
    StepUntil([&] { return m->attackModule()->Enemy.get() == castle; });
    EXPECT_EQ(m->currentState(), State::Attack);
}

TEST_F(MonsterControllerTest, CastlePreferringMonsterIgnoresLeadersOnItsWay) {
    // Stands right on the path from z 44 to the castle, so the monster has to walk past it. Full
    // HP at the end shows it took no damage on the way.
    TestUnit* leader = MakeLeader({12, 0, 40});
    MonsterController* m = Spawn(kGrunt, {12, 0, 44}, true);
    StepUntil([&] { return m->currentState() == State::Attack; });
    EXPECT_EQ(m->attackModule()->Enemy.get(), castle);
    EXPECT_FLOAT_EQ(leader->StatsModule()->HP(), leader->StatsModule()->FullHP());
}

TEST_F(MonsterControllerTest, CastlePreferringMonsterSetOnALeaderByAStunFindsTheNextTarget) {
    MonsterController* m = Spawn(kGrunt, {12, 0, 40}, true);
    // Half a unit away, inside the grunt's reach of 1.5. The end of a stun picks a target in
    // reach, so even a castle-preferring monster takes the leader.
    TestUnit* leader = MakeLeader({12, 0, 39.5f}, 20);
    app.Step();
    Afflict(m, Effect("Stun", 0, 0.1f));
    StepUntil([&] { return !m->isStun(); }, 1);
    ASSERT_EQ(m->currentState(), State::Attack);
    EXPECT_EQ(m->attackModule()->Enemy.get(), leader);

    StepUntil([&] { return !leader->StatsModule()->IsAlive(); }, 5);
    ASSERT_FALSE(leader->StatsModule()->IsAlive());
    // Not stuck on the dead leader: back on the march, and then on the castle.
    EXPECT_EQ(m->currentState(), State::Move);
    StepUntil([&] { return m->attackModule()->Enemy.get() == castle; });
    EXPECT_EQ(m->currentState(), State::Attack);
}

TEST_F(MonsterControllerTest, HPChangesReachTheBarsAndBossesShareTheBossBar) {
    auto* bars = engine::GameObject::Create("HPBars")->AddComponent<RecordingHPBarManager>();
    auto* home = engine::GameObject::Create("Home")->AddComponent<RecordingHomeUI>();
    home->bar = engine::GameObject::Create("BossBar")->AddComponent<RecordingBossBar>();
    // Starts hidden, so finding it active later shows that a boss's arrival switched it on.
    home->bar->gameObject()->SetActive(false);
    // Both recorders must be registered before the first spawn, because a monster reports its bar
    // while it is being spawned: the count is checked with no step between.
    GameAccessVariable::Instance().HPBarManager = bars;
    GameAccessVariable::Instance().HomeUI = home;
    std::vector<DmgTaken> taken;
    auto sub = SingletonObserver<DmgTaken>::Instance().Listen(
        [&](const DmgTaken& d) { taken.push_back(d); });

    MonsterController* grunt = Spawn(kGrunt, {12, 0, 50});
    ASSERT_EQ(bars->added.size(), 1u);
    EXPECT_EQ(bars->added[0].id, grunt->gameObject()->GetInstanceID());
    EXPECT_FLOAT_EQ(bars->added[0].hp, 100);
    EXPECT_EQ(bars->added[0].type, Define::CharacterType::Monster);
    grunt->StatsModule()->TakeDMG(30, Define::Elemental::None);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].Hash, static_cast<int32_t>(grunt->gameObject()->GetHashCode()));
    EXPECT_FLOAT_EQ(taken[0].DmgTakenValue, 30);
    EXPECT_FLOAT_EQ(taken[0].CurrentHP, 70);

    MonsterController* a = Spawn(kBoss, {10, 0, 50});
    Spawn(kBoss, {14, 0, 50});
    EXPECT_TRUE(home->bar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(home->bar->max, 20000);
    EXPECT_FLOAT_EQ(home->bar->value, 20000);
    // Damage to one boss moves the common value, 20000 - 500 = 19500.
    a->StatsModule()->TakeDMG(500, Define::Elemental::None);
    EXPECT_FLOAT_EQ(home->bar->value, 19500);
    // Still the grunt's single entries: bosses add no ordinary bar, and their damage sends no
    // DmgTaken message.
    EXPECT_EQ(bars->added.size(), 1u);
    EXPECT_EQ(taken.size(), 1u);
}

TEST_F(MonsterControllerTest, BattleEndRemovesEveryMonsterAtOnce) {
    engine::Ref<MonsterController> a(Spawn(kGrunt, {12, 0, 50}));
    engine::Ref<MonsterController> b(Spawn(kShooter, {10, 0, 50}));
    FinishBattle(Define::BattleEndStatus::GiveUp);
    // One step suffices. Monsters removed by the battle's end do not play out a Die clip first.
    app.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(MonsterControllerTest, InitFailsForAnUnknownMonsterOrATemplateWithoutClips) {
    engine::GameObject* go = engine::GameObject::Create("Nobody");
    // The animator is present, so the throw comes from the unknown id 99 and not from a missing
    // component.
    go->AddComponent<engine::Animator>(MonsterPrefabs::MonsterAnimatorController());
    EXPECT_ANY_THROW(go->AddComponent<MonsterController>()->Init(99, 1));

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto controller = std::make_shared<engine::AnimatorController>();
    // Move is the one clip here, so looking up Attack has to fail, and the message must name the
    // missing clip.
    controller->AddClip({"Move", 1, true, {}});
    controller->AddState("Move", "Move");
    bare->AddComponent<engine::Animator>(controller);
    try {
        bare->AddComponent<MonsterController>()->Init(kGrunt, 1);
        // Reached when Init does not throw. FAIL records the failure and returns from the test.
        FAIL() << "no Attack clip";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot find animation clip: Attack");
    }
}

}  // namespace
}  // namespace ramparion::battle_test
