/*
 * Drives the enemy detectors through the physics world and checks both the list they keep and the
 * events they raise. A detector sits on a sphere collider under an owner at the origin; units get
 * colliders of their own and are moved in or out, and entries and exits are noticed when the app
 * steps. Deaths arrive at once through the unit's stats module, without a step. The shared log
 * records enter, exit and die in the order heard, so a comparison also catches events that should
 * not have come.
 */
#include "battle/EnemyDetection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleTestSupport.h"
#include "battle/CharacterControllerHelper.h"
#include "battle/EnemyInAttackRangeDetection.h"
#include "battle/EnemyInAttackRangeDetectionForMonster.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace ramparion::battle_test {
namespace {

using engine::Vector3;
// Well outside the default sensing radius of 3, so moving a unit here and stepping takes it out of
// range.
constexpr Vector3 kFar{100, 0, 100};

class EnemyDetectionTest : public BattleTest {
  protected:
    EnemyDetectionTest() {
        // The result is dropped; the call is made so that the physics service is in place before
        // colliders are created and the app is stepped.
        app.Service<engine::PhysicsWorld>();
        owner->transform().SetPosition({0, 0, 0});
    }

    // Builds the detector on a child of the owner and hooks the log to its three events before the
    // first step, so no entry is missed. Handlers that a test adds later come on top of these.
    template <class Detector>
    Detector* MakeDetector(std::vector<int32_t> layers, float radius = 3) {
        engine::GameObject* child =
            CharacterControllerHelper::InstantiateObjectWithSphereCollider("Sense", *owner, radius);
        auto* d = child->AddComponent<Detector>();
        d->EnemyLayers = std::move(layers);
        d->OnEnemyEnter.Add([this](BaseCharacterController* e) {
            log.push_back("enter " + e->gameObject()->name());
        });
        d->OnEnemyExit.Add([this](BaseCharacterController* e) {
            log.push_back("exit " + e->gameObject()->name());
        });
        d->OnEnemyDie.Add([this](BaseCharacterController* e) {
            log.push_back("die " + e->gameObject()->name());
        });
        return d;
    }

    // Gives a unit a collider of radius 0.5 and places it before the caller steps, so its first
    // contact is judged at the given position and not at the spot where it was created.
    template <class Record>
    TestUnit* Body(const Record& record, int layer, const std::string& name, Vector3 at) {
        TestUnit* u = MakeUnit(record, layer, false, name);
        u->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        u->transform().SetPosition(at);
        return u;
    }
    TestUnit* Monster(const std::string& name, Vector3 at = {1, 0, 0}) {
        return Body(MonsterRecord{}, 6, name, at);
    }

    engine::GameObject* owner = engine::GameObject::Create("Owner");
    std::vector<std::string> log;
};

TEST_F(EnemyDetectionTest, ListsLiveEnemiesOnItsLayersInEntryOrder) {
    auto* d = MakeDetector<EnemyDetection>({6});
    TestUnit* a = Monster("A");
    app.Step();
    TestUnit* b = Monster("B", {-1, 0, 0});
    Body(CharacterRecord{}, 9, "Leader", {0, 0, 1});  // not a listed layer
    TestUnit* dead = Monster("Dead", {0, 0, -1});
    // At 0 HP before the first contact, this unit is not listed and raises no enter. Moving it
    // away later must not log an exit either.
    dead->StatsModule()->SetHP(0);
    app.Step();
    ASSERT_EQ(d->EnemiesInDectection().size(), 2u);
    EXPECT_EQ(d->EnemiesInDectection()[0].get(), a);
    EXPECT_EQ(d->EnemiesInDectection()[1].get(), b);

    dead->transform().SetPosition(kFar);
    a->transform().SetPosition(kFar);
    app.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "enter B", "exit A"}));
    EXPECT_EQ(d->PickEnemy(), b);
}

TEST_F(EnemyDetectionTest, DeadEnemyLeavesTheListBeforeTheDeathIsHeard) {
    auto* d = MakeDetector<EnemyInAttackRangeDetection>({6, 13});
    TestUnit* a = Monster("A");
    Monster("B", {-1, 0, 0});
    app.Step();
    std::vector<BaseCharacterController*> pickedInHandler;
    // Runs inside the death event, where the list must already be down to B alone. Repeated picks
    // would expose a dead A that was still a candidate.
    d->OnEnemyDie.Add([&](BaseCharacterController*) {
        EXPECT_EQ(d->EnemiesInAttackRange().size(), 1u);
        for (int i = 0; i < 20; ++i) pickedInHandler.push_back(d->PickEnemy());
    });
    a->StatsModule()->TakeDMG(1e9f, Define::Elemental::None);
    // The second hit lands on a unit already dead and must not log another death; moving the body
    // away afterwards logs no exit.
    a->StatsModule()->TakeDMG(1e9f, Define::Elemental::None);
    for (BaseCharacterController* p : pickedInHandler) EXPECT_NE(p, a);
    a->transform().SetPosition(kFar);
    app.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "enter B", "die A"}));
}

TEST_F(EnemyDetectionTest, ClearedEnemiesStillReportTheirDeath) {
    auto* d = MakeDetector<EnemyDetection>({6});
    TestUnit* a = Monster("A");
    app.Step();
    // Clearing empties the list without raising exit events, yet the death subscription stays,
    // which is why "die A" is still expected.
    d->ClearEnemies();
    EXPECT_TRUE(d->EnemiesInDectection().empty());
    EXPECT_EQ(d->PickEnemy(), nullptr);
    a->StatsModule()->TakeDMG(1e9f, Define::Elemental::None);
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "die A"}));
}

TEST_F(EnemyDetectionTest, ClearedEnemyComingBackDiesOnce) {
    auto* d = MakeDetector<EnemyDetection>({6});
    TestUnit* a = Monster("A");
    app.Step();
    d->ClearEnemies();
    // Leaving after a clear logs no exit because A is not listed. Coming back lists it again, and
    // the earlier subscription must not be doubled, or the death would be logged twice.
    a->transform().SetPosition(kFar);
    app.Step();
    a->transform().SetPosition({1, 0, 0});
    app.Step();
    ASSERT_EQ(d->EnemiesInDectection().size(), 1u);
    a->StatsModule()->TakeDMG(1e9f, Define::Elemental::None);
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "enter A", "die A"}));
    EXPECT_TRUE(d->EnemiesInDectection().empty());
}

TEST_F(EnemyDetectionTest, DestroyedDetectorHearsNothingMore) {
    auto* d = MakeDetector<EnemyDetection>({6});
    TestUnit* a = Monster("A");
    TestUnit* b = Monster("B");
    app.Step();
    d->ClearEnemies();  // b is no longer listed but still watched
    engine::DestroyImmediate(d->gameObject());
    a->StatsModule()->TakeDMG(1e9f, Define::Elemental::None);
    b->StatsModule()->TakeDMG(1e9f, Define::Elemental::None);
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "enter B"}));
    // A count of 0 shows that the destroyed detector removed its handler from the unit, rather
    // than merely staying silent.
    EXPECT_EQ(a->StatsModule()->OnDied.Count(), 0u);
}

TEST_F(EnemyDetectionTest, EnemyDestroyedInsideIsDropped) {
    auto* d = MakeDetector<EnemyDetection>({6});
    TestUnit* a = Monster("A");
    app.Step();
    // No step follows, so the list has to drop the destroyed unit by itself when it is read, not
    // on a physics exit.
    engine::DestroyImmediate(a->gameObject());
    EXPECT_TRUE(d->EnemiesInDectection().empty());
    EXPECT_EQ(d->PickEnemy(), nullptr);
}

TEST_F(EnemyDetectionTest, EntriesAfterADestroyKeepTheirOrderAndTheDestroyedGo) {
    auto* d = MakeDetector<EnemyDetection>({6});
    TestUnit* a = Monster("A", {1, 0, 0});
    TestUnit* b = Monster("B", {-1, 0, 0});
    app.Step();
    engine::Destroy(a->gameObject());
    app.Step();  // gone without leaving
    // C and E enter in separate steps so that their order is fixed. They must be appended behind
    // B, even though A's place became free.
    TestUnit* c = Monster("C", {0, 0, 1});
    app.Step();
    TestUnit* e = Monster("E", {0, 0, -1});
    app.Step();
    const auto& listed = d->EnemiesInDectection();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].get(), b);
    EXPECT_EQ(listed[1].get(), c);
    EXPECT_EQ(listed[2].get(), e);
    c->transform().SetPosition(kFar);
    app.Step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"enter A", "enter B", "enter C", "enter E", "exit C"}));
    ASSERT_EQ(d->EnemiesInDectection().size(), 2u);
    EXPECT_EQ(d->EnemiesInDectection()[1].get(), e);
}

TEST_F(EnemyDetectionTest, PickOfAnEmptyListDrawsNothing) {
    auto* d = MakeDetector<EnemyDetection>({6});
    engine::Random::Default().SetSeed(3);
    // An empty pick must leave the random sequence untouched: the next value has to equal the
    // first one drawn after the same seed.
    EXPECT_EQ(d->PickEnemy(), nullptr);
    int32_t next = engine::Random::Default().Range(0, 1000000);
    engine::Random::Default().SetSeed(3);
    EXPECT_EQ(engine::Random::Default().Range(0, 1000000), next);
}

TEST_F(EnemyDetectionTest, MonsterRangeAlwaysPicksTheCastleFirst) {
    auto* d = MakeDetector<EnemyInAttackRangeDetectionForMonster>({9, 10, 8});
    int castleEvents = 0;
    // The castle reports through its own pair of events, so one entry and one exit make 2, while
    // the common log holds only the two heroes.
    d->OnCastleEnter.Add([&](BaseCharacterController*) { ++castleEvents; });
    d->OnCastleExit.Add([&](BaseCharacterController*) { ++castleEvents; });
    CharacterRecord hero;
    hero.Type = Define::CharacterType::Leader;
    TestUnit* h1 = Body(hero, 9, "H1", {1, 0, 0});
    TestUnit* h2 = Body(hero, 10, "H2", {-1, 0, 0});
    app.Step();
    CharacterRecord castleRecord;
    castleRecord.Type = Define::CharacterType::Castle;
    castleRecord.Id = 35;
    TestUnit* castle = Body(castleRecord, 8, "Castle", {0, 0, 1});
    castle->StatsModule()->SetHP(0);  // even a castle at 0 HP is listed
    app.Step();
    EXPECT_TRUE(d->CastleInAttackRange());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(d->PickEnemy(), castle);

    castle->transform().SetPosition(kFar);
    app.Step();
    EXPECT_FALSE(d->CastleInAttackRange());
    EXPECT_EQ(castleEvents, 2);
    bool sawH1 = false, sawH2 = false;
    // With the castle gone the pick is random again, and 50 tries leave ample room for both heroes
    // to turn up.
    for (int i = 0; i < 50; ++i) {
        BaseCharacterController* p = d->PickEnemy();
        sawH1 |= p == h1;
        sawH2 |= p == h2;
        EXPECT_TRUE(p == h1 || p == h2);
    }
    EXPECT_TRUE(sawH1 && sawH2);
    EXPECT_EQ(log, (std::vector<std::string>{"enter H1", "enter H2"}));
}

TEST_F(EnemyDetectionTest, BossRangeIgnoresUnitsOffItsLayers) {
    auto* d = MakeDetector<EnemyInAttackRangeDetectionForMonster>({8});
    CharacterRecord hero;
    hero.Type = Define::CharacterType::Leader;
    Body(hero, 9, "H1", {1, 0, 0});
    app.Step();
    EXPECT_TRUE(d->EnemiesInAttackRange().empty());
    EXPECT_FALSE(d->CastleInAttackRange());
}

}  // namespace
}  // namespace ramparion::battle_test
