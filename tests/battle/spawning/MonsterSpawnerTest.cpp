/*
 * Runs the monster spawner through cached waves, skipped waves and colony battles, and checks
 * when, where and at what level monsters appear and how the battle ends. A test first puts its
 * spawn list into the game-data singleton, then starts the spawner and steps the app clock, since
 * spawning happens over simulated time. Spawn and death events fill the fixture's records, which
 * are compared with the list, while battle ends are collected in the base scene. The list for a
 * skipped wave is also checked on its own, without a scene.
 */
#include "battle/spawning/MonsterSpawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "battle/MovementModule.h"
#include "battle/controllers/ColonyWallController.h"
#include "battle/spawning/SpawnTestSupport.h"
#include "engine/core/LogCapture.h"
#include "state/GD_MonsterColony.h"
#include "state/GD_MonsterWave.h"

namespace ramparion::battle_test {
namespace {

using GameData::MonsterSpawnUnit;

class MonsterSpawnerTest : public SpawnScene {
  protected:
    // Hooks the recorders to the spawner's events before any battle starts, so the first spawn is
    // caught too. The subscriptions are held in members to last as long as the fixture, and the
    // recording UI goes into the global access point, where the boss bar can be observed.
    MonsterSpawnerTest() {
        spawned = spawner->OnMonsterSpawned.Subscribe([this](MonsterController* m) {
            spawnTimes.push_back(app.time().time());
            spawnedLevels.push_back(m->MonsterData.Level);
        });
        died = spawner->OnMonsterDied.Subscribe([this](MonsterController* m) {
            // The dead one is still listed while its death is announced.
            diedWhileListed.push_back(spawner->NumAliveMonsters());
            diedIds.push_back(m->CharacterId);
        });
        home = engine::GameObject::Create("HomeUI")->AddComponent<RecordingHomeUI>();
        home->bar = engine::GameObject::Create("BossBar")->AddComponent<RecordingBossBar>();
        GameAccessVariable::Instance().HomeUI = home;
    }

    void CacheWave(int32_t wave, std::vector<MonsterSpawnUnit> units) {
        GD_MonsterWave::Instance().MonsterWaves.push_back({wave, std::move(units)});
    }
    // The wait also ends when maxSeconds runs out, so callers assert the count afterwards. The
    // count covers the whole test unless spawnTimes is cleared.
    void StepUntilSpawned(size_t count, double maxSeconds = 30) {
        StepUntil([&] { return spawnTimes.size() >= count; }, maxSeconds);
    }

    CastleController* castle = MakeCastle(1e6f);
    RecordingHomeUI* home = nullptr;
    std::vector<double> spawnTimes;
    std::vector<int32_t> spawnedLevels;
    std::vector<int32_t> diedWhileListed;
    std::vector<int32_t> diedIds;
    engine::Subscription spawned, died;
};

TEST_F(MonsterSpawnerTest,
       PlaysTheCachedListOnTheBattleClockAndWinsWithTheLastDeathAfterTheLastSpawn) {
    // Each unit is an id, a level and an offset in seconds from the start of the wave, so these
    // three are due at 0, 2 and 4 s.
    CacheWave(1, {{kGrunt, 1, 0}, {kShooter, 2, 2}, {kGrunt, 3, 4}});
    spawner->StartSpawnMonsters(1, 0);
    EXPECT_EQ(spawner->totalEnemy, 3);
    EXPECT_FALSE(spawner->spawnCompleted);

    StepUntilSpawned(2);
    ASSERT_EQ(spawnTimes.size(), 2u);
    EXPECT_NEAR(spawnTimes[0], 0, 0.02);
    EXPECT_NEAR(spawnTimes[1], 2, 0.02);
    EXPECT_EQ(spawner->NumAliveMonsters(), 2);

    // Everybody on the field dead before the wave has finished coming: no win yet.
    KillAllAlive();
    EXPECT_EQ(spawner->NumAliveMonsters(), 0);
    EXPECT_TRUE(endings.empty());
    EXPECT_EQ(gm->BattleState(), BattleState::GoingOn);
    // Two of three dead is 66.67 percent, and the fraction is cut off, not rounded up.
    EXPECT_EQ(spawner->GetPercentDiedPerTotal(), 66);

    StepUntilSpawned(3);
    ASSERT_EQ(spawnTimes.size(), 3u);
    EXPECT_NEAR(spawnTimes[2], 4, 0.02);
    EXPECT_EQ(spawnedLevels, (std::vector<int32_t>{1, 2, 3}));
    // The list is finished but the third monster still lives. A win needs both conditions: no
    // spawns left to come and nobody alive.
    EXPECT_TRUE(spawner->spawnCompleted);
    EXPECT_TRUE(endings.empty());

    KillAllAlive();
    // The state changes with the killing blow, but the ending is announced only after the
    // manager's pause. Once it has been announced, the state is Ready.
    EXPECT_EQ(gm->BattleState(), BattleState::Ended);
    AwaitEnd();
    EXPECT_EQ(endings, std::vector<Define::BattleEndStatus>{Define::BattleEndStatus::Win});
    EXPECT_EQ(gm->BattleState(), BattleState::Ready);
    EXPECT_EQ(spawner->countEnemyDied, 3);
    EXPECT_EQ(spawner->GetPercentDiedPerTotal(), 100);
    EXPECT_EQ(diedIds, (std::vector<int32_t>{kGrunt, kShooter, kGrunt}));
    // The first two die one after the other, so the first sees 2 listed and the second 1. The
    // third is alone on the field and sees only itself.
    EXPECT_EQ(diedWhileListed, (std::vector<int32_t>{2, 1, 1}));
    // Cached list untouched, no boss bar for a wave without a boss.
    EXPECT_EQ(GD_MonsterWave::Instance().FindWave(1)->SpawnUnits.size(), 3u);
    EXPECT_TRUE(home->bar->title.empty());
}

TEST_F(MonsterSpawnerTest, KillsAreCountedInTheLabAndWrittenWhenTheBattleEnds) {
    CacheWave(1, {{kGrunt, 1, 0}, {kGrunt, 1, 0.5f}});
    spawner->StartSpawnMonsters(1, 0);
    StepUntilSpawned(2);
    KillAllAlive();
    AwaitEnd();
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(GD_MonsterLab::Instance().MonsterInLabs.at(kGrunt).NumOfKills, 2);
    // Emptying the map in memory means that the 2 read after loading can only come from what the
    // battle end wrote to storage.
    GD_MonsterLab::Instance().MonsterInLabs.clear();
    GD_MonsterLab::Instance().LoadFromDb();
    EXPECT_EQ(GD_MonsterLab::Instance().MonsterInLabs.at(kGrunt).NumOfKills, 2);
}

TEST_F(MonsterSpawnerTest, BattleEndStopsTheRoutineAndLetsGoOfMonstersAndTemplates) {
    // Five grunts due at 0, 1, 2, 3 and 4 s, so three are still to come when the battle is given
    // up.
    CacheWave(1, Units(kGrunt, 5, 1, 1));
    spawner->StartSpawnMonsters(1, 0);
    StepUntilSpawned(2);
    auto& assets = app.Service<engine::AssetRegistry>();
    // Two grunts are on the field but the template is referenced once: the spawner holds one
    // reference per template, not one per monster.
    EXPECT_EQ(assets.ReferenceCount(AddressOf("Grunt")), 1);

    EndBattle(Define::BattleEndStatus::GiveUp);
    // Long enough to pass the offsets of the three remaining grunts, so a routine still running
    // would have added to spawnTimes.
    app.StepSeconds(6);
    EXPECT_EQ(spawnTimes.size(), 2u);
    EXPECT_EQ(spawner->NumAliveMonsters(), 0);
    EXPECT_TRUE(app.world().FindAll<MonsterController>(true).empty());
    EXPECT_EQ(assets.ReferenceCount(AddressOf("Grunt")), 0);
    EXPECT_EQ(endings, std::vector<Define::BattleEndStatus>{Define::BattleEndStatus::GiveUp});
}

// Before a battle starts the total is 0, and the percentage must come out as 0 without dividing by
// it.
TEST_F(MonsterSpawnerTest, PercentOfAnEmptyBattleIsZero) {
    EXPECT_EQ(spawner->totalEnemy, 0);
    EXPECT_EQ(spawner->GetPercentDiedPerTotal(), 0);
}

TEST_F(MonsterSpawnerTest, AMissingCachedWaveIsRefused) {
    EXPECT_THROW(spawner->StartSpawnMonsters(9, 0), std::runtime_error);
    // A few frames are stepped after the throw to show that the refused start left no spawn
    // routine behind.
    app.StepFrames(3);
    EXPECT_TRUE(spawnTimes.empty());
}

TEST_F(MonsterSpawnerTest, MonstersAppearInTheirLaneFacingTheCastle) {
    // All 25 have offset 0, yet they arrive over several frames. The loop below allows 30 frames
    // and checks positions after each one.
    CacheWave(1, Units(kGrunt, 25, 1, 0));
    spawner->StartSpawnMonsters(1, 0);
    // Spawned on successive frames; look before they march.
    for (int frame = 0; frame < 30 && spawnTimes.size() < 25; ++frame) {
        app.Step();
        for (const auto& m : spawner->AliveMonsters()) {
            if (m->MovementModule()->MoveSpeed <= 0) continue;
            engine::Vector3 p = m->transform().position();
            EXPECT_GE(p.x, MonsterSpawner::kSpawnMinX);
            EXPECT_LE(p.x, MonsterSpawner::kSpawnMaxX);
            EXPECT_NEAR(p.y, 0, 1e-5);
        }
    }
    ASSERT_EQ(spawnTimes.size(), 25u);
    // The lane they are held in, from the castle's front to the spawn line, and their draw of
    // the castle as the preferred target, about one in two.
    int castlePreferring = 0;
    for (const auto& m : spawner->AliveMonsters()) {
        EXPECT_EQ(m->MovementModule()->moveBorders,
                  (std::map<MoveDirection, float>{{MoveDirection::Left, 33.6f},
                                                  {MoveDirection::Right, 53},
                                                  {MoveDirection::Near, 16.4f},
                                                  {MoveDirection::Far, 8.4f}}));
        castlePreferring += m->CastlePerferred ? 1 : 0;
    }
    // The draw is random, so only a range can be checked. For 25 even draws the mean is 12.5 and
    // the standard deviation 2.5, which puts both limits 2.6 deviations away.
    EXPECT_GE(castlePreferring, 6);
    EXPECT_LE(castlePreferring, 19);
    engine::Vector3 forward = spawner->AliveMonsters().front()->transform().forward();
    EXPECT_NEAR(forward.z, -1, 1e-4);
    const std::string name = spawner->AliveMonsters().front()->gameObject()->name();
    // The last dash is searched for, so the split holds even if the template's name had a dash of
    // its own. Here the dash is at index 12, after "Grunt(Clone)", and eight characters follow it.
    auto dash = name.rfind('-');
    ASSERT_NE(dash, std::string::npos);
    EXPECT_EQ(name.size() - dash - 1, 8u) << name;
    EXPECT_EQ(name.substr(0, dash), "Grunt(Clone)");
}

TEST_F(MonsterSpawnerTest, NormalMonstersStartBetweenZ52And53) {
    CacheWave(1, Units(kGrunt, 30, 1, 0));
    std::vector<float> startZ;
    // The position is read inside the event, before marching can move the monster out of its start
    // range. The subscription is declared after startZ and so is released before the vector it
    // writes to.
    engine::Subscription at = spawner->OnMonsterSpawned.Subscribe(
        [&](MonsterController* m) { startZ.push_back(m->transform().position().z); });
    spawner->StartSpawnMonsters(1, 0);
    StepUntilSpawned(30);
    ASSERT_EQ(startZ.size(), 30u);
    for (float z : startZ) {
        EXPECT_GE(z, 52);
        EXPECT_LE(z, 53);
    }
}

// One list to build: count cached units, optionally ending with a boss, raised for waveSkip. The
// expected size is the cached units, plus the copies, plus one when a boss has to be appended.
struct WaveSkipCase {
    const char* name;
    int32_t count;
    bool cachedEndsWithBoss;
    int32_t waveSkip;
    size_t expectedSize;
    std::vector<size_t> doubledAfter;  // 0-based cached indexes followed by a copy
};

class WaveSkipListTest : public ::testing::TestWithParam<WaveSkipCase> {};

TEST_P(WaveSkipListTest, RaisesLevelsDoublesEveryTenthAndEndsWithABoss) {
    const WaveSkipCase& c = GetParam();
    std::vector<MonsterSpawnUnit> cached;
    // Ids cycle through 1, 2 and 3 while level and offset grow with each unit, so no two cached
    // units are equal and a misplaced one is noticed.
    for (int32_t i = 0; i < c.count; ++i) cached.push_back({1 + i % 3, 10 + i, 1.5f * i});
    if (c.cachedEndsWithBoss) cached.back().MonsterId = 17;

    // The final argument is the id for an appended boss. It is used only when the cached list does
    // not already end with one, which is why the rows ending in 17 expect no 18.
    auto units = MonsterSpawner::BuildWaveSkipList(cached, c.waveSkip, c.cachedEndsWithBoss, 18);
    ASSERT_EQ(units.size(), c.expectedSize);
    // For a skip of 5 the raise is 10, as the wave played further down shows: its level 7 becomes
    // 17.
    const int32_t raise = c.waveSkip + MonsterSpawner::WAVE_SKIP_LEVEL;
    size_t at = 0;
    for (size_t i = 0; i < cached.size(); ++i) {
        MonsterSpawnUnit raised{cached[i].MonsterId, cached[i].Level + raise, cached[i].OffsetTime};
        EXPECT_EQ(units[at++], raised) << "unit " << i;
        // A copy equals its raised original, offset included, and follows it directly. Every tenth
        // unit is doubled except the last of the list: with 40 units that is after indexes 9, 19
        // and 29, but not 39.
        if (std::find(c.doubledAfter.begin(), c.doubledAfter.end(), i) != c.doubledAfter.end()) {
            EXPECT_EQ(units[at++], raised) << "copy after unit " << i;
        }
    }
    if (!c.cachedEndsWithBoss) {
        const MonsterSpawnUnit& boss = units.back();
        EXPECT_EQ(boss.MonsterId, 18);
        // The appended boss is raised twice. In the first case the last cached unit has level 49
        // and offset 58.5 s, so with a raise of 10 the boss gets level 69 at 59.5 s.
        EXPECT_EQ(boss.Level, cached.back().Level + 2 * raise);
        EXPECT_FLOAT_EQ(boss.OffsetTime, cached.back().OffsetTime + 1);
    }
    // The walk must have used up the whole result apart from an appended boss, so surplus entries
    // cannot slip through.
    EXPECT_EQ(at + (c.cachedEndsWithBoss ? 0 : 1), units.size());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, WaveSkipListTest,
    ::testing::Values(WaveSkipCase{"FortyWithoutBoss", 40, false, 5, 44, {9, 19, 29}},
                      WaveSkipCase{"FortyEndingWithBoss", 40, true, 5, 43, {9, 19, 29}},
                      WaveSkipCase{"TenthIsLast", 10, false, 1, 11, {}},
                      WaveSkipCase{"Eleven", 11, false, 2, 13, {9}},
                      WaveSkipCase{"One", 1, false, 3, 2, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonsterSpawnerTest, AWaveSkipPlaysTheRaisedListUnderTheBossBar) {
    // The appended boss is drawn from a range of ids, so every id from kBoss up to but not
    // including kWall needs a row and a template, whichever is drawn.
    for (int32_t id = kBoss + 1; id < kWall; ++id)
        AddRowLike(kBoss, id, "Boss " + std::to_string(id));
    CacheWave(4, Units(kGrunt, 12, 7, 0.1f));
    spawner->StartSpawnMonsters(4, 5);
    // 12 raised, a copy after the tenth, and a boss.
    EXPECT_EQ(spawner->totalEnemy, 14);
    EXPECT_EQ(home->bar->title, "BOSS");
    // The bar is announced when the wave starts, while the boss itself is the last to spawn, so
    // there is no character to show yet.
    EXPECT_EQ(home->bar->character, nullptr);
    EXPECT_EQ(GD_MonsterWave::Instance().FindWave(4)->SpawnUnits.size(), 12u);

    StepUntilSpawned(14);
    ASSERT_EQ(spawnedLevels.size(), 14u);
    EXPECT_EQ(spawnedLevels.front(), 17);
    // Twice the raise of 10 on the cached level: 7 + 20 = 27.
    EXPECT_EQ(spawnedLevels.back(), 27);
    EXPECT_TRUE(spawner->BossMonsterExists());
    EXPECT_TRUE(spawner->AliveMonsters().back()->IsBoss());
    int32_t bossId = spawner->AliveMonsters().back()->CharacterId;
    EXPECT_GE(bossId, 16);
    EXPECT_LT(bossId, 21);
}

TEST_F(MonsterSpawnerTest, AMonsterThatFailsItsSetUpIsDroppedAndTheWaveGoesOn) {
    // A template whose controller cannot start: no animator.
    const std::string address = AddRowLike(kGrunt, 8, "Broken").PrfAddress;
    // Replaces the working template that AddRowLike has just registered under the same address.
    app.Service<engine::AssetRegistry>().RegisterPrefab(address, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create("Broken", parent);
        go->AddComponent<MonsterController>();
        return go;
    });

    struct Case {
        std::vector<MonsterSpawnUnit> units;
        bool killBeforeTheLastSpawn;
    };
    // The broken monster comes last with the field already empty, last with a grunt alive, and
    // first. In the first case no death follows it, so dropping it must itself complete the win;
    // otherwise the battle would never end.
    for (const Case& c :
         {Case{{{kGrunt, 1, 0}, {8, 1, 1}}, true}, Case{{{kGrunt, 1, 0}, {8, 1, 1}}, false},
          Case{{{8, 1, 0}, {kGrunt, 1, 1}}, false}}) {
        endings.clear();
        spawnTimes.clear();
        GD_MonsterWave::Instance().MonsterWaves.clear();
        CacheWave(1, c.units);
        // The previous case ended in a win, which leaves the state at Ready, so each case has to
        // set the battle going again.
        gm->SetBattleState(BattleState::GoingOn);
        // A fresh capture for each case, so that an error logged by an earlier case cannot satisfy
        // the check.
        engine::LogCapture log;
        spawner->StartSpawnMonsters(1, 0);
        StepUntilSpawned(1);
        if (c.killBeforeTheLastSpawn) KillAllAlive();
        StepUntil([&] { return spawner->spawnCompleted; });
        EXPECT_TRUE(spawner->spawnCompleted);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Monster 8"));
        EXPECT_EQ(spawner->NumAliveMonsters(), c.killBeforeTheLastSpawn ? 0 : 1);
        // The dropped object may still be found if its destruction is only pending, so either
        // state is accepted.
        EXPECT_TRUE(app.world().FindByName("Broken(Clone)") == nullptr ||
                    app.world().FindByName("Broken(Clone)")->IsDestroyPending());
        KillAllAlive();
        AwaitEnd();
        EXPECT_EQ(endings, std::vector<Define::BattleEndStatus>{Define::BattleEndStatus::Win});
    }
}

// The same fixture in colony mode, set before any spawn starts. Colony 3 expects its list at level
// 3 x 12 = 36.
class ColonySpawnTest : public MonsterSpawnerTest {
  protected:
    ColonySpawnTest() { gm->battleMode = BattleMode::Colony; }
    static constexpr int32_t kColony = 3;
    static constexpr int32_t kColonyLevel = kColony * 12;
};

TEST_F(ColonySpawnTest, PlacesTheWallAndRepeatsTheListOneLevelHigherEachPass) {
    // The list must carry the colony's own level; a list at another level is replaced when the
    // battle starts, as the last test shows.
    GD_MonsterColony::Instance().MonsterColonies.push_back(
        {kColony, {{kGrunt, kColonyLevel, 0}, {kGrunt, kColonyLevel, 0.5f}}});
    std::vector<float> startZ;
    engine::Subscription at = spawner->OnMonsterSpawned.Subscribe(
        [&](MonsterController* m) { startZ.push_back(m->transform().position().z); });
    spawner->StartSpawnMonstersForColony(kColony);

    ASSERT_TRUE(spawner->ColonyWallExists());
    ColonyWallController* wall = spawner->ColonyWall();
    engine::Transform& t = wall->transform();
    EXPECT_NEAR(t.position().x, 12.52f, 1e-4);
    EXPECT_NEAR(t.position().z, 52, 1e-4);
    EXPECT_NEAR(t.forward().z, -1, 1e-4);
    // An unscaled wall is built only to compare sizes: the placed one is three times as large in x
    // and y. It is destroyed at once so that no second wall stays in the scene.
    engine::GameObject* plain = MonsterPrefabs::BuildMonster(kWall, nullptr);
    EXPECT_NEAR(t.localScale().x, plain->transform().localScale().x * 3, 1e-4);
    EXPECT_NEAR(t.localScale().y, plain->transform().localScale().y * 3, 1e-4);
    engine::DestroyImmediate(plain);
    EXPECT_EQ(wall->gameObject()->name().rfind("Colony Wall(Clone)-", 0), 0u);
    // Level colony x 2 on the formula 2000 + 300 x level.
    EXPECT_FLOAT_EQ(wall->StatsModule()->FullHP(), 2000 + 300 * 6);
    // A colony battle's progress is the wall's lost share of its HP.
    gm->SetMonsterSpawner(spawner);
    EXPECT_EQ(gm->GetPercentProgress(), 0) << "an untouched wall";
    // With 70 percent of its 3800 HP left the wall has lost 30 percent. The HP is reset afterwards
    // so that the rest of the test starts from an intact wall.
    wall->StatsModule()->SetHP(3800 * 0.7f);
    EXPECT_EQ(gm->GetPercentProgress(), 30);
    wall->StatsModule()->ResetHP();

    StepUntilSpawned(6, 10);
    ASSERT_EQ(spawnedLevels.size(), 6u);
    // Two units per pass over three passes, each pass one level above the one before. They are due
    // at 0, 0.5, 1.5, 2, 3 and 3.5 s.
    EXPECT_EQ(spawnedLevels, (std::vector<int32_t>{36, 36, 37, 37, 38, 38}));
    // Second pass: one second after the first pass ended, on the same offsets.
    EXPECT_NEAR(spawnTimes[2] - spawnTimes[1], 1, 0.05);
    EXPECT_NEAR(spawnTimes[3] - spawnTimes[2], 0.5, 0.05);
    for (float z : startZ) {
        // Colony monsters start in front of the wall, which stands at z 52, and not in the 52 to
        // 53 range of normal waves.
        EXPECT_GE(z, 49);
        EXPECT_LE(z, 50);
    }
    // The list repeats for as long as the wall stands, so the spawning does not complete.
    EXPECT_FALSE(spawner->spawnCompleted);
    // Colony kills never win by themselves.
    KillAllAlive();
    EXPECT_TRUE(endings.empty());

    // The wall's fall wins, and nothing more comes.
    wall->StatsModule()->TakeDMG(1e9f, Define::Elemental::None);
    AwaitEnd();
    EXPECT_EQ(endings, std::vector<Define::BattleEndStatus>{Define::BattleEndStatus::Win});
    EXPECT_FALSE(spawner->ColonyWallExists());
    size_t count = spawnTimes.size();
    // A pass takes 1.5 s including the pause, so three seconds would show new spawns if the
    // routine were still running.
    app.StepSeconds(3);
    EXPECT_EQ(spawnTimes.size(), count);
}

TEST_F(ColonySpawnTest, AStaleColonyListIsReplacedBeforeTheBattle) {
    // A list made for another colony level does not count as this colony's.
    GD_MonsterColony::Instance().MonsterColonies.push_back({kColony, {{kGrunt, 5, 0}}});
    engine::LogCapture log;  // the new list may name monsters this scene has no rows for
    spawner->StartSpawnMonstersForColony(kColony);
    const GameData::MonsterColony* colony = GD_MonsterColony::Instance().FindColony(kColony);
    ASSERT_NE(colony, nullptr);
    ASSERT_GT(colony->SpawnUnits.size(), 1u);
    // The cached level was 5 where 36 is expected. The replacement is stored under the same
    // colony, which is why looking it up again finds the new list.
    EXPECT_EQ(colony->SpawnUnits.front().Level, kColonyLevel);
    EXPECT_TRUE(spawner->ColonyWallExists());
}

}  // namespace
}  // namespace ramparion::battle_test
