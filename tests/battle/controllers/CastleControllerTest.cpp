/*
 * Plays the castle and the colony wall in a battle scene and checks how their damage and death,
 * and monsters coming near, reach the battle manager gm. The fixture subscribes to gm before a
 * test creates anything, so ends and zone hold the reported events in order. Tests change the
 * scene directly, then either read the result at once, where the reaction is immediate, or step
 * the app first, where movement, physics or removal needs time to take effect.
 */
#include "battle/controllers/CastleController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/controllers/ColonyWallController.h"
#include "battle/monsters/BattleSceneTestSupport.h"

namespace ramparion::battle_test {
namespace {

using engine::Vector3;

class CastleAndWallTest : public BattleScene {
  protected:
    // The listeners write into members of the fixture. Of the end event just the status is kept,
    // so the tests can compare the whole list and catch a second report as well as a wrong one.
    CastleAndWallTest() {
        gm->OnBattleEnd.Add(
            [this](Define::BattleEndStatus s, BattleMode, int32_t, bool) { ends.push_back(s); });
        gm->OnDangerousMonstersExist.Add([this] { zone.push_back("exist"); });
        gm->OnDangerousMonstersClear.Add([this] { zone.push_back("clear"); });
    }

    // The wall comes from the same builder as the monsters. Position and scale are set before
    // Init, so whatever Init reads from the transform is already final.
    ColonyWallController* MakeWall(int32_t level) {
        engine::GameObject* go = MonsterPrefabs::BuildMonster(kWall, nullptr);
        go->transform().SetPosition({12.52f, 0, 52});
        go->transform().SetLocalScale({3, 3, 3});
        auto* wall = go->GetComponent<ColonyWallController>();
        wall->Init(kWall, level);
        return wall;
    }

    std::vector<Define::BattleEndStatus> ends;
    std::vector<std::string> zone;
};

TEST_F(CastleAndWallTest, CastleBodyIsOnTheCastleLayerAndReachesZ33) {
    CastleController* castle = MakeCastle();
    EXPECT_EQ(castle->gameObject()->layer(), 8);
    // A point just short of z 33 touches the body, one just past it does not.
    auto& physics = engine::PhysicsWorld::Current();
    // With a radius of 0.1, the sphere at 33.05 reaches back to 32.95 and overlaps the body, while
    // the one at 33.15 reaches back to 33.05 and misses it by 0.05. The mask 1u << 8 limits the
    // query to the castle's layer.
    EXPECT_EQ(physics.OverlapSphere({12.35f, 1, 33.05f}, 0.1f, 1u << 8, false).size(), 1u);
    EXPECT_TRUE(physics.OverlapSphere({12.35f, 1, 33.15f}, 0.1f, 1u << 8, false).empty());
}

TEST_F(CastleAndWallTest, MonstersInTheDangerZoneAreListedUntilTheyLeaveOrDie) {
    MakeCastle();
    MonsterController* a = Spawn(kGrunt, {12, 0, 50});
    MonsterController* b = Spawn(kGrunt, {11, 0, 50});
    app.Step();
    EXPECT_TRUE(gm->DangerousMonsters().empty());
    // The zone reaches 14 units in front of the castle, z 44.19, which the bodies touch first.
    StepUntil([&] { return gm->DangerousMonsters().size() == 2; }, 3);
    ASSERT_EQ(gm->DangerousMonsters().size(), 2u);
    EXPECT_LT(a->transform().position().z, 45);
    EXPECT_GT(a->transform().position().z, 44.19f);
    // One "exist" per monster that enters, not one for the zone as a whole, so a listener must
    // cope with repeats.
    EXPECT_EQ(zone, (std::vector<std::string>{"exist", "exist"}));

    // The death takes the monster off the list within the TakeDMG call; no step is needed.
    a->StatsModule()->TakeDMG(1000, Define::Elemental::None);
    ASSERT_EQ(gm->DangerousMonsters().size(), 1u);
    EXPECT_EQ(gm->DangerousMonsters()[0].get(), b);
    // Leaving by position is noticed in the next step. Zero speed keeps the monster from walking
    // back towards the zone.
    b->transform().SetPosition({12, 0, 50});
    b->MovementModule()->MoveSpeed = 0;
    app.Step();
    EXPECT_TRUE(gm->DangerousMonsters().empty());
    EXPECT_EQ(zone.back(), "clear");
}

TEST_F(CastleAndWallTest, CastleHPIsFullAtEveryBattleStartAndEnd) {
    CastleController* castle = MakeCastle(1000);
    StatsModule& stats = *castle->StatsModule();
    stats.SetHP(10);
    // The start event is raised by hand on a damaged castle, so the refill seen next comes from
    // the castle's own reaction to it.
    gm->OnBattleStart.Invoke(BattleMode::Normal, 3, false);
    EXPECT_FLOAT_EQ(stats.HP(), stats.FullHP());
    Afflict(castle, Effect("DEF", 50, 100));
    stats.SetHP(10);
    FinishBattle(Define::BattleEndStatus::Win);
    EXPECT_FLOAT_EQ(stats.HP(), stats.FullHP());
    EXPECT_TRUE(castle->SkillEffectManager()->managedEffects().empty());
}

// The battle leaves GoingOn during the fatal hit itself, but reaches Ready only after further
// steps, which is why the state is checked on both sides of StepUntil.
TEST_F(CastleAndWallTest, CastleDeathLosesTheBattleOnce) {
    CastleController* castle = MakeCastle(100);
    castle->StatsModule()->TakeDMG(1000, Define::Elemental::None);
    EXPECT_NE(gm->BattleState(), BattleState::GoingOn);
    StepUntil([&] { return gm->BattleState() == BattleState::Ready; }, 5);
    EXPECT_EQ(ends, (std::vector<Define::BattleEndStatus>{Define::BattleEndStatus::Lose}));
    EXPECT_EQ(gm->BattleState(), BattleState::Ready);
    // The refill at the end leaves a live castle; a late death report changes nothing.
    EXPECT_TRUE(castle->StatsModule()->IsAlive());
    castle->StatsModule()->OnDied.Invoke(castle->gameObject());
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(CastleAndWallTest, MonstersWalkingOnTheDeadCastleLoseTheBattleAndVanish) {
    CastleController* castle = MakeCastle(25);
    // The grunt starts three units in front of the castle body, which ends at z 33. A Ref is used
    // because the monster is destroyed during the test, and a raw pointer could not be asked
    // whether its object still exists.
    engine::Ref<MonsterController> m(Spawn(kGrunt, {12, 0, 36}));
    StepUntil([&] { return !ends.empty(); }, 15);
    EXPECT_EQ(ends, (std::vector<Define::BattleEndStatus>{Define::BattleEndStatus::Lose}));
    app.Step();
    EXPECT_FALSE(m);
    EXPECT_FLOAT_EQ(castle->StatsModule()->HP(), castle->StatsModule()->FullHP());
}

TEST_F(CastleAndWallTest, WallShowsItsHPOnTheBossBarAndWinsTheColonyBattleOnce) {
    auto* home = engine::GameObject::Create("Home")->AddComponent<RecordingHomeUI>();
    home->bar = engine::GameObject::Create("BossBar")->AddComponent<RecordingBossBar>();
    GameAccessVariable::Instance().HomeUI = home;
    // The UI and the mode have to be in place before MakeWall: the bar is read straight afterwards
    // with no step in between, so it is filled while the wall is being set up.
    gm->battleMode = BattleMode::Colony;

    ColonyWallController* wall = MakeWall(2);
    engine::Ref<ColonyWallController> ref(wall);
    EXPECT_EQ(wall->gameObject()->layer(), 13);
    EXPECT_EQ(wall->CharacterType, Define::CharacterType::ColonyWall);
    // A wall has no effect manager, so code that treats characters alike has to allow for null
    // here.
    EXPECT_EQ(wall->SkillEffectManager(), nullptr);
    EXPECT_EQ(home->bar->character, wall->gameObject());
    EXPECT_FLOAT_EQ(home->bar->max, 2600);
    EXPECT_FLOAT_EQ(home->bar->value, 2600);
    EXPECT_FLOAT_EQ(home->bar->offset, 0);
    EXPECT_EQ(home->bar->title, "ENEMY CASTLE");

    wall->StatsModule()->TakeDMG(600, Define::Elemental::None);
    EXPECT_FLOAT_EQ(home->bar->value, 2000);
    // The bar stops at 0 instead of showing 2000 - 5000 = -3000. The second blow lands on a wall
    // that is already dead and must not add another Win to ends.
    wall->StatsModule()->TakeDMG(5000, Define::Elemental::None);
    wall->StatsModule()->TakeDMG(5000, Define::Elemental::None);
    EXPECT_FLOAT_EQ(home->bar->value, 0);
    StepUntil([&] { return gm->BattleState() == BattleState::Ready; }, 5);
    EXPECT_EQ(ends, (std::vector<Define::BattleEndStatus>{Define::BattleEndStatus::Win}));
    app.Step();
    EXPECT_FALSE(ref);
}

// The wall is removed although it was not beaten, and that removal must not count as a victory:
// ends holds GiveUp alone.
TEST_F(CastleAndWallTest, WallGoesAtAnyBattleEnd) {
    engine::Ref<ColonyWallController> wall(MakeWall(1));
    FinishBattle(Define::BattleEndStatus::GiveUp);
    app.Step();
    EXPECT_FALSE(wall);
    EXPECT_EQ(ends, (std::vector<Define::BattleEndStatus>{Define::BattleEndStatus::GiveUp}));
}

}  // namespace
}  // namespace ramparion::battle_test
