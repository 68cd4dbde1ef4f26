/*
 * Plays battles on new saves and compares the line the runner returns with the state in memory and
 * the rows in the database. Callbacks given to the play calls run during a battle and force its
 * end through the game's own objects. Two start-up tests set onGameScene before Boot() to put
 * their own screen set-ups in place and watch the order of start-up and battle-end work. The
 * command tests go through RunCommand() and judge its status, its text and the save file.
 */
#include "app/BattleRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ScratchSave.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/GamePreload.h"
#include "battle/controllers/CastleController.h"
#include "battle/controllers/ColonyWallController.h"
#include "battle/rewards/ResourceCollectManager.h"
#include "battle/spawning/MonsterSpawner.h"
#include "data/config/TutorialEnum.h"
#include "data/storage/Database.h"
#include "data/storage/DbHelper.h"
#include "data/storage/records/Inventory.h"
#include "data/storage/records/Player.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Paths.h"
#include "framework/tutorial/TutorialManager.h"
#include "framework/widgets/ProgressBar1.h"
#include "screens/home/BattleAutoUI.h"
#include "screens/home/BattleSpeedUI.h"
#include "state/GD_Inventory.h"
#include "state/GD_MonsterColony.h"
#include "state/GD_MonsterWave.h"
#include "state/GD_Player.h"
#include "state/GD_Tutorial.h"
#include "state/GD_WorldMap.h"

namespace ramparion::app {
namespace {

using Status = Define::BattleEndStatus;

// A new game booted into the game scene.
class BattleRunnerTest : public ::testing::Test {
  protected:
    BattleRunnerTest() {
        // Seeding comes before Boot(), so draws made from the default generator during the
        // start-up follow from the seed too.
        engine::Random::Default().SetSeed(11);
        runner.Boot();
    }
    ~BattleRunnerTest() override { app.workers().WaitIdle(); }

    GameManager& gm() { return runner.gameManager(); }
    static MonsterSpawner& spawner() {
        return *GameAccessVariable::Instance().GameManager->MonsterSpawner();
    }
    // Opens the configured database anew on each call, so the checks below read what was written
    // to it and not what the game holds in memory.
    static Database Db() { return Database::Open(DiskData::DbHelper::GetDbConfig()); }
    // Gives -1 for a resource without a row, which keeps a missing row apart from a stored amount
    // of 0.
    static int64_t Stored(Define::Resource resource) {
        for (const auto& row : Db().All<DiskData::Inventory>())
            if (row->ResourceId == static_cast<int32_t>(resource)) return row->Amount;
        return -1;
    }
    static int64_t InMemory(Define::Resource resource) {
        return GD_Inventory::Instance().GetResource(static_cast<int32_t>(resource)).Amount;
    }
    static DiskData::Player StoredPlayer() {
        auto rows = Db().All<DiskData::Player>();
        return rows.empty() ? DiskData::Player{} : *rows.front();
    }

    ScratchSave save;
    engine::Application app;
    BattleRunner runner{app};
};

TEST_F(BattleRunnerTest, FirstWaveOfANewGameIsWonAndSaved) {
    ASSERT_EQ(gm().BattleState(), BattleState::Ready);
    ASSERT_EQ(GD_Player::Instance().CurrentWave, 1);
    // Read before the battle because the line tells only the gain: the stored total must rise by
    // exactly line.gold.
    const int64_t goldBefore = Stored(Define::Resource::Gold);

    BattleRunner::BattleLine line = runner.PlayNormalBattle(3);

    EXPECT_EQ(line.wave, 1);
    ASSERT_EQ(line.result, Status::Win) << BattleRunner::FormatLine(line);
    EXPECT_GT(line.kills, 0);
    EXPECT_GT(line.gold, 0);
    EXPECT_GT(line.exp, 0);
    EXPECT_EQ(Stored(Define::Resource::Gold), goldBefore + line.gold);
    EXPECT_EQ(Stored(Define::Resource::Diamond), InMemory(Define::Resource::Diamond));
    const DiskData::Player stored = StoredPlayer();
    EXPECT_EQ(stored.CurrentWave, 2);
    EXPECT_EQ(stored.Level, GD_Player::Instance().Level);
    EXPECT_EQ(stored.EXP, GD_Player::Instance().EXP);
    EXPECT_EQ(gm().BattleState(), BattleState::Ready);
}

TEST_F(BattleRunnerTest, WinningAnEarlierWaveAgainChangesNothing) {
    ASSERT_EQ(runner.PlayNormalBattle(3).result, Status::Win);
    ASSERT_EQ(GD_Player::Instance().CurrentWave, 2);
    bool replay = false;
    // Subscribed after the first win, so the flag can only come from the replay's own start.
    engine::Subscription starts =
        gm().OnBattleStart.Subscribe([&](BattleMode, int32_t, bool r) { replay = r; });

    EXPECT_EQ(runner.PlayWave(1, 3).result, Status::Win);
    EXPECT_TRUE(replay);
    EXPECT_EQ(GD_Player::Instance().CurrentWave, 2);
    EXPECT_EQ(StoredPlayer().CurrentWave, 2);
    EXPECT_EQ(GD_MonsterWave::Instance().FindWave(3), nullptr) << "no next wave generated";
}

TEST_F(BattleRunnerTest, CastleDeathLosesAndKeepsTheWave) {
    // The callback polls during the battle: the castle reference may be empty, and the alive check
    // stops further hits once it is down. The 600 s limit leaves time for the death to end the
    // battle first.
    BattleRunner::BattleLine line = runner.PlayNormalBattle(1, 600, [] {
        CastleController* castle = GameAccessVariable::Instance().CastleController.get();
        if (castle && castle->StatsModule()->IsAlive())
            castle->StatsModule()->TakeDMG(1e12f, Define::Elemental::None);
    });
    EXPECT_EQ(line.result, Status::Lose);
    EXPECT_EQ(GD_Player::Instance().CurrentWave, 1);
    EXPECT_EQ(StoredPlayer().CurrentWave, 1);
    EXPECT_EQ(gm().BattleState(), BattleState::Ready);
}

TEST_F(BattleRunnerTest, ColonyWallDeathWinsAndFreesTheColony) {
    constexpr int32_t kColony = 1;
    // Same approach as with the castle, but the wall comes from the spawner and its fall is a win.
    // The wall is looked up anew on each call, so no pointer is kept from one call to the next.
    BattleRunner::BattleLine line = runner.PlayColonyBattle(kColony, 3, 600, [] {
        ColonyWallController* wall = spawner().ColonyWall();
        if (wall && wall->StatsModule()->IsAlive())
            wall->StatsModule()->TakeDMG(1e12f, Define::Elemental::None);
    });
    EXPECT_EQ(line.result, Status::Win);
    const auto& conquered = GD_WorldMap::Instance().ColonyIds;
    EXPECT_NE(std::find(conquered.begin(), conquered.end(), kColony), conquered.end());
    EXPECT_EQ(GD_MonsterColony::Instance().FindColony(kColony), nullptr);
    EXPECT_EQ(GD_Player::Instance().CurrentWave, 1) << "a colony is not a wave";
}

TEST_F(BattleRunnerTest, BattleRunsOutOfTimeAsAGiveUp) {
    BattleRunner::BattleLine line = runner.PlayNormalBattle(1, 2);
    EXPECT_EQ(line.result, Status::GiveUp);
    // At x1 a frame is 1/60 s, so the 2 s limit is 120 frames and the tolerance of 0.1 s is 6 of
    // them.
    EXPECT_NEAR(line.seconds, 2, 0.1);
    EXPECT_EQ(GD_Player::Instance().CurrentWave, 1);
}

// What each screen part sees of the battle's own listeners when it is told of the end.
struct Heard {
    std::string part;
    bool spawnerCleared;
    bool rewardsDone;
};

TEST(GameSceneStartUpTest, BattleEndListenersRunInStartUpOrder) {
    ScratchSave save;
    engine::Application app;
    BattleRunner runner(app);
    std::vector<Heard> heard;
    std::vector<engine::Subscription> subscriptions;
    // Makes a set-up that subscribes when the start-up runs it, not when listen() is called, so
    // the listeners join the event in the start-up's order. `part` is captured by value: as a
    // parameter it is gone once listen() has returned, before the listener fires.
    auto listen = [&](const char* part) {
        return [&, part] {
            GameManager* gm = GameAccessVariable::Instance().GameManager.get();
            subscriptions.push_back(gm->OnBattleEnd.Subscribe([&heard, gm, part](Status, BattleMode,
                                                                                 int32_t, bool) {
                // Both flags are read inside the event, so they tell what the spawner and the
                // reward collector had done by this listener's turn. A battle mode of None counts
                // as rewards finished.
                const auto* rewards = GameAccessVariable::Instance().ResourceCollectManager.get();
                heard.push_back({part, gm->MonsterSpawner()->AliveMonsters().empty(),
                                 rewards->battleMode() == BattleMode::None});
            }));
        };
    };
    // Has to be set before Boot(), which calls it while the scene's set-ups can still be replaced.
    runner.onGameScene = [&](GamePreload& preload) {
        // The home screen's own set-up still runs: the runner starts battles with its button.
        auto home = [setUp = preload.screenInits.HomeUI, heard = listen("home")] {
            // Subscribing comes first, so this listener sits ahead of those the home set-up itself
            // may add.
            heard();
            if (setUp) setUp();
        };
        // Replaces the set-ups as a whole, which is why the home one was copied out above.
        // Position here is not the order of running: `effect icons` stands last but is heard
        // third.
        preload.screenInits = {listen("skills"),
                               listen("hp bars"),
                               listen("result"),
                               home,
                               listen("speed"),
                               listen("auto"),
                               {},
                               listen("effect icons")};
    };
    runner.Boot();
    // Give up while monsters are on the field, so the spawner has something to clear.
    runner.PlayNormalBattle(1, 600, [&] {
        GameManager& gm = runner.gameManager();
        // The state check limits the request to a battle that is under way, and Forget() lets the
        // exit go on without waiting for it here.
        if (gm.BattleState() == BattleState::GoingOn && gm.MonsterSpawner()->NumAliveMonsters() > 0)
            gm.ExitBattle(Status::GiveUp).Forget();
    });
    std::vector<std::string> parts;
    for (const Heard& h : heard) parts.push_back(h.part);
    EXPECT_EQ(parts, (std::vector<std::string>{"skills", "hp bars", "effect icons", "result",
                                               "home", "speed", "auto"}));
    for (const Heard& h : heard) {
        EXPECT_TRUE(h.spawnerCleared) << h.part << " ran before the spawner";
        // The reward collector comes after the result banner and before the home screen.
        const bool afterRewards = h.part == "home" || h.part == "speed" || h.part == "auto";
        EXPECT_EQ(h.rewardsDone, afterRewards) << h.part;
    }
    app.workers().WaitIdle();
}

TEST(GameSceneStartUpTest, FillsTheBarInStepsAndHidesTheOverlayAtTheEnd) {
    ScratchSave save;
    engine::Application app;
    BattleRunner runner(app);
    engine::Ref<ProgressBar1> bar;
    std::vector<std::pair<std::string, float>> readings;
    bool hidden = false;
    runner.onGameScene = [&](GamePreload& preload) {
        bar = preload.progressBar;
        // Reads the bar when the start-up reaches the set-up, so each reading is the fill at that
        // point. `when` is captured by value because the parameter ends with the call.
        auto read = [&](const char* when) {
            return [&, when] { readings.emplace_back(when, bar->Percent()); };
        };
        // Only the first, fourth and seventh set-ups do something. The seventh marks the overlay's
        // end and takes no reading, hence two readings below.
        preload.screenInits = {read("managers"),      {}, {}, read("panels"), {}, {},
                               [&] {
                                   hidden = true; }};
    };
    runner.Boot();
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_NEAR(readings[0].second, 0.5f, 1e-4) << "castle 0.1, then five loads of 0.08";
    EXPECT_NEAR(readings[1].second, 0.8f, 1e-4);
    EXPECT_NEAR(bar->Percent(), 1, 1e-6);
    EXPECT_FALSE(hidden);

    GameAccessVariable& access = GameAccessVariable::Instance();
    ASSERT_TRUE(access.CameraUI);
    EXPECT_TRUE(access.CameraUI->gameObject()->CompareTag("CameraUI"));
    EXPECT_TRUE(access.ResourceCollectManager);
    EXPECT_TRUE(access.HPBarManager);
    EXPECT_TRUE(access.EffectOnSelfUIManager);
    EXPECT_TRUE(access.HomeUI);
    EXPECT_TRUE(access.BattleSpeedUI) << "found on the home screen's hidden battle panel";
    EXPECT_TRUE(access.BattleAutoUI);
    EXPECT_TRUE(access.CastleController);

    // Stops at the first frame that hides the overlay; the cap of 30 turns a set-up that never
    // runs into a failed check instead of an endless loop.
    for (int frame = 0; frame < 30 && !hidden; ++frame) app.Step();
    EXPECT_TRUE(hidden);
    app.Step();
    EXPECT_FALSE(bar) << "the overlay goes once it has faded";
    EXPECT_EQ(app.world().FindByName("GamePreload"), nullptr);
    EXPECT_EQ(runner.gameManager().BattleState(), BattleState::Ready);
    app.workers().WaitIdle();
}

TEST(GameSceneStartUpTest, TheRunnersPlayerIsPastTheHomeTutorialsSoNoSpotlightComes) {
    ScratchSave save;
    engine::Application app;
    BattleRunner runner(app);
    runner.Boot();
    for (int frame = 0; frame < 60 && app.world().FindByName("GamePreload"); ++frame) app.Step();
    ASSERT_EQ(app.world().FindByName("GamePreload"), nullptr) << "the loading bar has gone";
    app.Step();
    EXPECT_FALSE(TutorialManager::Instance().CurrentStep().has_value());
    EXPECT_EQ(TutorialManager::Instance().QueuedCount(), 0u);
    // Recorded on the save, as for a player who went through them.
    GD_Tutorial::ResetForTest();
    // The in-memory state was just reset, so the flags checked below come from the database.
    GD_Tutorial::Instance().LoadFromDb();
    for (TutorialEnum t :
         {TutorialEnum::FirstFight, TutorialEnum::UpgradeArchers, TutorialEnum::UpgradeTheCastle,
          TutorialEnum::UpgradePlayerSkill, TutorialEnum::UpgradeGoldMine,
          TutorialEnum::ShowTownBuilding, TutorialEnum::EnterWorldMap})
        EXPECT_TRUE(GD_Tutorial::Instance().Tutorials.at(static_cast<int32_t>(t)).IsCompleted)
            << static_cast<int32_t>(t);
    app.workers().WaitIdle();
}

// Each call gets a folder of its own, so two calls start from equal new games. EXPECT is used
// because a fatal gtest assertion cannot stand in a function that returns a value.
std::vector<std::string> RunBattles(uint64_t seed, int battles) {
    ScratchSave save;
    CommandLine cl;
    cl.headless = true;
    cl.battles = battles;
    cl.speed = 3;
    cl.seed = seed;
    cl.dataDir = save.dir().string();
    std::ostringstream out, err;
    EXPECT_EQ(BattleRunner::RunCommand(cl, out, err), 0) << err.str();
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(BattleRunnerCommandTest, SameSeedGivesTheSameBattles) {
    const std::vector<std::string> first = RunBattles(42, 2);
    const std::vector<std::string> second = RunBattles(42, 2);
    ASSERT_EQ(first.size(), 3u);
    const std::regex battle(
        R"(battle wave=\d+ result=(Win|Lose|GiveUp) seconds=\d+\.\d kills=\d+ gold=\d+ exp=\d+)");
    // The third line is left out of the comparison: its real time differs from run to run even
    // with the same seed.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(std::regex_match(first[i], battle)) << first[i];
        EXPECT_EQ(first[i], second[i]);
    }
    EXPECT_TRUE(std::regex_match(
        first[2], std::regex(R"(simulated \d+\.\d s in \d+\.\d\d s \(x\d+ real time\))")))
        << first[2];
}

TEST(BattleRunnerCommandTest, UnreadableSaveFailsWithOneLineAndIsLeftAlone) {
    ScratchSave save;
    const std::filesystem::path file = save.dir() / DiskData::DbHelper::FileName;
    {
        // The inner scope closes the stream, so the bytes are in the file before the command opens
        // it.
        std::ofstream out(file, std::ios::binary);
        out << "not a database at all, just some bytes";
    }
    CommandLine cl;
    cl.battles = 1;
    cl.dataDir = save.dir().string();
    std::ostringstream out, err;
    EXPECT_EQ(BattleRunner::RunCommand(cl, out, err), 1);
    const std::string message = err.str();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "not a database at all, just some bytes");
}

}  // namespace
}  // namespace ramparion::app
