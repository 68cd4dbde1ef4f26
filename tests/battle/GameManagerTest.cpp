/*
 * Checks the battle bookkeeping of GameManager: the lists of summonees and dangerous monsters, the
 * states in which a start or an end is accepted, and what happens between the end of a battle and
 * the return to Ready. The first fixture needs only a manager and logs its danger events. The
 * second adds a spawner, a scratch save folder and a listener for battle ends, then puts the
 * manager into GoingOn directly. Ending runs as a task: giving up reaches Ready within the call,
 * while a win or a loss first pauses in Ended, so those tests step the app.
 */
#include "battle/GameManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <stdexcept>

#include "battle/BattleTestSupport.h"
#include "battle/spawning/MonsterSpawner.h"
#include "data/config/GameConfig.h"
#include "data/storage/Database.h"
#include "data/storage/dao/PlayerDAO.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Memory.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Paths.h"
#include "services/GameClosed.h"
#include "state/GD_MonsterWave.h"
#include "state/GD_Player.h"

namespace ramparion::battle_test {
namespace {

class GameManagerTest : public BattleTest {
  protected:
    GameManagerTest() {
        gm->OnDangerousMonstersExist.Add([this] { log.push_back("exist"); });
        gm->OnDangerousMonstersClear.Add([this] { log.push_back("clear"); });
    }
    // Created by a member initialiser, so it exists before the constructor body subscribes to its
    // events. The engine object owns it; the fixture keeps a plain pointer.
    GameManager* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    std::vector<std::string> log;
};

TEST_F(GameManagerTest, SummoneesAreTrackedOnlyWhileTheBattleGoesOn) {
    TestUnit* a = MakeUnit(CharacterRecord{});
    TestUnit* b = MakeUnit(CharacterRecord{});
    for (BattleState s : {BattleState::None, BattleState::Ready, BattleState::Ended}) {
        gm->SetBattleState(s);
        gm->AddAliveSummonee(a);
    }
    EXPECT_TRUE(gm->AliveSummonees().empty());
    gm->SetBattleState(BattleState::GoingOn);
    gm->AddAliveSummonee(a);
    gm->AddAliveSummonee(b);
    gm->RemoveAliveSummonee(a);
    // Removing a unit that is no longer listed changes nothing, so B must remain.
    gm->RemoveAliveSummonee(a);
    ASSERT_EQ(gm->AliveSummonees().size(), 1u);
    EXPECT_EQ(gm->AliveSummonees()[0].get(), b);
}

TEST_F(GameManagerTest, DangerZoneEventsFireOnEveryEntryAndEveryEmptying) {
    TestUnit* a = MakeUnit(MonsterRecord{});
    TestUnit* b = MakeUnit(MonsterRecord{});
    gm->AddDangerousMonster(a);
    gm->AddDangerousMonster(b);
    gm->RemoveDangerousMonster(a);
    gm->RemoveDangerousMonster(b);
    // Every add raises "exist", even when the zone is already occupied. A removal raises "clear"
    // whenever the list is empty afterwards, so removing B a second time raises it again.
    gm->RemoveDangerousMonster(b);
    EXPECT_EQ(log, (std::vector<std::string>{"exist", "exist", "clear", "clear"}));
    gm->AddDangerousMonster(a);
    // Clearing empties the list silently. The log grows from 4 to 5 only through the add just
    // before.
    gm->ClearBattleLists();
    EXPECT_TRUE(gm->DangerousMonsters().empty());
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(GameManagerTest, DestroyedMonsterDoesNotHoldTheZoneOpen) {
    TestUnit* a = MakeUnit(MonsterRecord{});
    TestUnit* b = MakeUnit(MonsterRecord{});
    gm->AddDangerousMonster(a);
    gm->AddDangerousMonster(b);
    // A is destroyed without being removed first. Removing B must also discard the dead entry, or
    // the list would never count as empty and "clear" would not come.
    engine::DestroyImmediate(a->gameObject());
    gm->RemoveDangerousMonster(b);
    EXPECT_TRUE(gm->DangerousMonsters().empty());
    EXPECT_EQ(log.back(), "clear");
}

TEST_F(GameManagerTest, DestroyingTheManagerKeepsOnlyTheUiCamera) {
    auto& access = GameAccessVariable::Instance();
    access.GameManager = gm;
    auto* camera = engine::GameObject::Create("CameraUI")->AddComponent<engine::Camera>();
    access.CameraUI = camera;
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    engine::GameObject* bullets = engine::GameObject::Create("BulletOPParent");
    gm->SetGround(ground);
    gm->SetBulletOPParent(bullets);
    EXPECT_EQ(gm->Ground(), ground);
    EXPECT_EQ(gm->BulletOPParent(), &bullets->transform());
    // Destroying the manager empties the global reference to it, while the UI camera reference
    // must survive because the camera object itself is still alive.
    engine::DestroyImmediate(gm->gameObject());
    EXPECT_FALSE(access.GameManager);
    EXPECT_EQ(access.CameraUI.get(), camera);
}

TEST_F(GameManagerTest, StartsWithNoBattle) {
    EXPECT_EQ(gm->BattleState(), BattleState::None);
    EXPECT_EQ(gm->battleMode, BattleMode::None);
    EXPECT_EQ(gm->battleLevel, 0);
    EXPECT_FALSE(gm->Initialized());
    EXPECT_EQ(gm->PassiveAttributeBoostRegistry(), nullptr);
}

TEST_F(GameManagerTest, OnlyThePlayersFiveKindsHaveAManager) {
    using CT = Define::CharacterType;
    for (CT type : {CT::Monster, CT::SummonUnit, CT::None}) {
        try {
            gm->GetCharacterManager(type);
            // Reached only when no exception was thrown. The failure is recorded without ending
            // the loop, so the remaining types are still checked.
            ADD_FAILURE() << "no error for type " << static_cast<int>(type);
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Type is not legal");
        }
    }
}

// A manager with its spawner on a scratch save folder, so the end of a battle writes nowhere
// else; a battle is set going by hand.
class BattleEndTest : public GameManagerTest {
  protected:
    BattleEndTest() {
        std::random_device random;
        dir_ = std::filesystem::temp_directory_path() /
               ("ramparion-gm-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(dir_);
        // The data folder is redirected before preferences and spawner are set up, so whatever
        // they read or write lands in the scratch folder. The random name keeps parallel runs
        // apart.
        engine::SetDataDir(dir_);
        engine::Preferences::Instance().ResetForTest();
        GameAccessVariable::Instance().GameManager = gm;
        spawner = gm->gameObject()->AddComponent<MonsterSpawner>();
        gm->SetMonsterSpawner(spawner);
        ends = gm->OnBattleEnd.Subscribe(
            [this](Define::BattleEndStatus s, BattleMode m, int32_t level, bool) {
                endings.push_back(s);
                seenMode = m;
                seenLevel = level;
            });
    }
    ~BattleEndTest() override {
        // The listener captures this fixture, so it is dropped first. Singletons and database
        // sessions go before the folder is deleted, since some platforms refuse to remove files
        // that are still open. The error code overload keeps a failed delete from throwing out of
        // the destructor.
        ends.Reset();
        SingletonRegistry::ResetAllForTest();
        Database::CloseIdleSessions();
        engine::Preferences::Instance().ResetForTest();
        engine::SetDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Sets mode and level before the state, bypassing the start methods, so tests need no Ready
    // state and raise no start event.
    void SetGoing(BattleMode mode = BattleMode::Normal, int32_t level = 4) {
        gm->battleMode = mode;
        gm->battleLevel = level;
        gm->SetBattleState(BattleState::GoingOn);
    }
    // Frames until the battle is back to Ready, or -1 after `limit` frames.
    int FramesUntilReady(int limit = 200) {
        for (int frame = 0; frame < limit; ++frame) {
            // The state is read before each step, so a battle that is already Ready gives 0, and a
            // result of n means that n steps were run.
            if (gm->BattleState() == BattleState::Ready) return frame;
            app.Step();
        }
        return -1;
    }

    MonsterSpawner* spawner = nullptr;
    std::vector<Define::BattleEndStatus> endings;
    BattleMode seenMode = BattleMode::None;
    int32_t seenLevel = -1;
    engine::Subscription ends;

  private:
    std::filesystem::path dir_;
};

TEST_F(BattleEndTest, RefusedStartTouchesNothing) {
    int starts = 0;
    auto sub = gm->OnBattleStart.Subscribe([&](BattleMode, int32_t, bool) { ++starts; });
    gm->SetBattleLevelSkip(2);
    for (BattleState s : {BattleState::None, BattleState::GoingOn, BattleState::Ended}) {
        gm->SetBattleState(s);
        // Mode and level are set to values the refused calls would overwrite: a normal start would
        // bring level 30 and a colony start level 3. The level skip of 2 must survive too.
        gm->battleMode = BattleMode::Colony;
        gm->battleLevel = 9;
        gm->StartNormalBattle(30, 5);
        gm->StartColonyBattle(3);
        EXPECT_EQ(gm->BattleState(), s);
        EXPECT_EQ(gm->battleMode, BattleMode::Colony);
        EXPECT_EQ(gm->battleLevel, 9);
        EXPECT_EQ(gm->BattleLevelSkip(), 2);
    }
    EXPECT_EQ(starts, 0);
}

TEST_F(BattleEndTest, GiveUpEndsAtOnceAndOnlyOnce) {
    SetGoing(BattleMode::Normal, 4);
    gm->ExitBattle(Define::BattleEndStatus::GiveUp).Forget();
    // The first call has already brought the manager back to Ready, so this one finds no running
    // battle and must not report a Win.
    gm->ExitBattle(Define::BattleEndStatus::Win).Forget();
    EXPECT_EQ(gm->BattleState(), BattleState::Ready);
    EXPECT_EQ(endings, (std::vector<Define::BattleEndStatus>{Define::BattleEndStatus::GiveUp}));
    // Listeners still see the battle that ended; afterwards it is gone.
    EXPECT_EQ(seenMode, BattleMode::Normal);
    EXPECT_EQ(seenLevel, 4);
    EXPECT_EQ(gm->battleMode, BattleMode::None);
    EXPECT_EQ(gm->battleLevel, 0);
    EXPECT_FALSE(gm->isReplay);
}

TEST_F(BattleEndTest, EndPauseLastsOneSecondOfBattleTime) {
    struct Case {
        float timeScale;
        int pauseMs;
    };
    // The pause is 1000 ms divided by the time scale, cut to whole milliseconds, but it does not
    // grow below scale 1, which is why 0.5 also expects 1000.
    for (Case c : std::vector<Case>{{3, 333}, {1.5f, 666}, {1, 1000}, {0.5f, 1000}}) {
        app.time().SetTimeScale(c.timeScale);
        SetGoing();
        gm->ExitBattle(Define::BattleEndStatus::Lose).Forget();
        EXPECT_EQ(gm->BattleState(), BattleState::Ended);
        const int frames = FramesUntilReady();
        // Integer division at 60 frames a second: 333 ms gives 19 and 1000 ms gives 60. The bounds
        // allow for the truncation and for the frames needed to resume the task.
        const int expected = static_cast<int>(c.pauseMs * 60 / 1000);
        EXPECT_GE(frames, expected - 1) << "scale " << c.timeScale;
        EXPECT_LE(frames, expected + 2) << "scale " << c.timeScale;
    }
    app.time().SetTimeScale(1);
    EXPECT_EQ(endings.size(), 4u);
}

TEST_F(BattleEndTest, FailingListenerStillLeavesTheManagerReady) {
    std::vector<std::string> heard;
    auto first = gm->OnBattleEnd.Subscribe([&](Define::BattleEndStatus, BattleMode, int32_t, bool) {
        throw std::runtime_error("boom");
    });
    // Capturing must begin before the battle ends, because the listener's exception is caught and
    // logged rather than passed on to the caller.
    engine::LogCapture logs;
    SetGoing();
    gm->ExitBattle(Define::BattleEndStatus::GiveUp).Forget();
    EXPECT_EQ(gm->BattleState(), BattleState::Ready);
    EXPECT_EQ(endings.size(), 1u);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "boom"));
    // The next battle ends normally.
    first.Reset();
    SetGoing();
    gm->ExitBattle(Define::BattleEndStatus::GiveUp).Forget();
    EXPECT_EQ(endings.size(), 2u);
}

TEST_F(BattleEndTest, ProgressOfANormalBattleIsTheKilledShare) {
    gm->battleMode = BattleMode::Normal;
    // With a total of 0 the share must come out as 0 instead of dividing by zero.
    EXPECT_EQ(gm->GetPercentProgress(), 0) << "no monsters counted yet";
    spawner->totalEnemy = 40;
    spawner->countEnemyDied = 10;
    EXPECT_EQ(gm->GetPercentProgress(), 25);
    spawner->countEnemyDied = 39;
    // 39 of 40 is 97.5 %, and the fraction is cut off, not rounded.
    EXPECT_EQ(gm->GetPercentProgress(), 97);
}

// A won wave bought with a skip advances the player by the skip, and the wave then current is
// generated and cached for the next battle.
TEST_F(BattleEndTest, AWinWithAWaveSkipAdvancesByTheSkipAndGeneratesTheNewWave) {
    // The tables are loaded before the config, player and wave data that are set up from them. The
    // wave is read afterwards because the expected result is relative to it.
    Config().LoadTables(engine::AssetsDir() / "config");
    GameConfig::Instance().Init(nullptr);
    GD_Player& player = GD_Player::Instance();
    player.LoadFromDb();
    GD_MonsterWave::Instance().LoadFromDb();
    const int32_t wave = player.CurrentWave;
    gm->SetBattleLevelSkip(3);
    SetGoing(BattleMode::Normal, wave);
    gm->ExitBattle(Define::BattleEndStatus::Win).Forget();
    // A win pauses before Ready, so the checks below must wait for it; -1 would mean that the end
    // never finished.
    ASSERT_GE(FramesUntilReady(), 0);
    EXPECT_EQ(player.CurrentWave, wave + 3);
    // Read back through the DAO to show that the new wave was saved and not only changed in
    // memory. The skip of 3 replaces the usual advance, so the result is not wave + 4.
    EXPECT_EQ(DiskData::PlayerDAO().GetFirstOrDefault()->CurrentWave, wave + 3);
    EXPECT_NE(GD_MonsterWave::Instance().FindWave(wave + 3), nullptr);
    EXPECT_EQ(GD_MonsterWave::Instance().FindWave(wave + 1), nullptr) << "the skipped waves";
}

// The end waits for the unload of what the battle's gone objects held, then collects memory.
TEST_F(BattleEndTest, TheEndWaitsForTheUnloadAndThenCollects) {
    auto& registry = engine::AssetRegistry::Current();
    registry.RegisterAsset<int>("Battle.asset", std::make_shared<int>(1));
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    registry.LoadAssetAsync<int>("Battle.asset").ReleaseWith(owner);
    // The load finishes during this step. Only then does the owner hold the one reference that its
    // destruction gives up.
    app.Step();
    ASSERT_EQ(registry.ReferenceCount("Battle.asset"), 1);
    engine::DestroyImmediate(owner);
    const uint64_t collections = engine::Memory::Collections();
    SetGoing();
    // The task is kept instead of forgotten, because Ready comes before the task is complete: the
    // unload needs one more step, and the collection follows it.
    engine::Task<void> end = gm->ExitBattle(Define::BattleEndStatus::GiveUp);
    EXPECT_EQ(gm->BattleState(), BattleState::Ready);
    EXPECT_FALSE(end.IsCompleted()) << "waits for the unload";
    EXPECT_EQ(engine::Memory::Collections(), collections);
    app.Step();
    EXPECT_TRUE(end.IsCompleted());
    EXPECT_EQ(registry.ReferenceCount("Battle.asset"), 0);
    EXPECT_EQ(engine::Memory::Collections(), collections + 1);
}

TEST_F(BattleEndTest, PauseKeepsARecordOfTheRunningBattleAndResumeClearsIt) {
    auto& prefs = engine::Preferences::Instance();
    gm->SetBattleState(BattleState::Ready);
    // The pause is posted and only handled during the next step, so each check comes after one.
    app.PostPause(true);
    app.Step();
    EXPECT_EQ(prefs.GetString(GameManager::GameClosedKey), "") << "no battle, no record";

    SetGoing(BattleMode::Normal, 12);
    spawner->totalEnemy = 20;
    // 5 of 20 killed is the 25 that the record must carry as its progress.
    spawner->countEnemyDied = 5;
    app.PostPause(true);
    app.Step();
    auto record = GameClosed::FromJson(prefs.GetString(GameManager::GameClosedKey));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->BattleMode, BattleMode::Normal);
    EXPECT_EQ(record->LevelNumber, 12);
    EXPECT_EQ(record->Progress, 25);

    app.PostPause(false);
    app.Step();
    EXPECT_EQ(prefs.GetString(GameManager::GameClosedKey), "");
}

}  // namespace
}  // namespace ramparion::battle_test
