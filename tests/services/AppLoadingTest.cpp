/*
 * Runs the start-up pass from the loading scene to the game scene and checks what it leaves
 * behind: player state, the save file, managers, remote values and analytics reports. Most tests
 * use BootOk for a whole pass; those that look inside one call StartPass, step frames themselves
 * and end with Finish. Calling BootOk twice shows which work is done once per process, while
 * Restart comes between passes that count as separate starts. Outside conditions such as service
 * scripts, reachability or a stored battle record are put in place before the pass that should
 * meet them.
 */
#include "services/AppLoading.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

#include "StartUpFixture.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/config/GameConfig.h"
#include "data/storage/Database.h"
#include "data/storage/DbHelper.h"
#include "data/storage/DbOpenError.h"
#include "data/storage/records/Account.h"
#include "data/storage/records/Inventory.h"
#include "data/storage/records/Player.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderer.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"
#include "framework/SingletonRegistry.h"
#include "framework/audio/AudioManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/popups/PopupWaitingConnManager.h"
#include "framework/widgets/ProgressBar1.h"
#include "services/AppOpenFromBackgroundCheck.h"
#include "services/FirebaseManager.h"
#include "services/GameClosed.h"
#include "state/GD_Appmetrica.h"
#include "state/GD_Common.h"
#include "state/GD_Inventory.h"
#include "state/GD_MonsterWave.h"
#include "state/GD_Player.h"

namespace ramparion {
namespace {

class AppLoadingTest : public test::StartUpFixture {
  protected:
    // Reads the save and not the loaded inventory, where resource 2 is gold. A missing row gives
    // -1, which cannot be confused with the 0 gold of a new game.
    int64_t StoredGold() {
        for (const auto& row : Db().All<DiskData::Inventory>())
            if (row->ResourceId == 2) return row->Amount;
        return -1;
    }
    // Changes only the save, inside one write. The inventory in memory keeps its old amount until
    // the next pass loads it.
    void SetStoredGold(int64_t amount) {
        Database db = Db();
        db.Write([&] {
            for (const auto& row : db.All<DiskData::Inventory>())
                if (row->ResourceId == 2) row->Amount = amount;
        });
    }
    // Binary mode keeps every byte as it is on disk, which the comparison of damaged saves needs.
    static std::string Bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Returns copies, so the result stays usable after the analytics log is cleared.
    static std::vector<engine::AnalyticsRecord> Reports(const std::string& name) {
        std::vector<engine::AnalyticsRecord> found;
        for (auto& r : engine::Sdk::Instance().levelAnalytics().Records())
            if (r.call == "report_event" && r.name == name) found.push_back(r);
        return found;
    }
    // Meant for the time between StartPass and Finish, while the loading scene's object exists;
    // the lookup result is dereferenced directly.
    AppLoading& Loading() {
        return *engine::GameObject::Find("AppLoading")->GetComponent<AppLoading>();
    }
    double RemoteWait();
    // The worker's dependency check may answer after the start-up's own wait gave up.
    void WaitForRemoteValues() {
        const FirebaseRemoteConfig& remote = FirebaseManager::Instance().RemoteConfig();
        for (int i = 0; i < 2000 && remote.Status() != FetchDataStatus::FetchCompletedAndReadyToUse;
             ++i)
            Frame();
        // A failed assertion leaves only this helper, so the calling test still goes on to its own
        // checks.
        ASSERT_EQ(remote.Status(), FetchDataStatus::FetchCompletedAndReadyToUse);
    }
};

TEST_F(AppLoadingTest, ThePlayerStateLoadsInItsFixedOrder) {
    std::vector<std::string> names;
    // Only the names are collected; none of the loads is run. Adding, removing or moving a load
    // has to be matched in the list below.
    for (const auto& [name, load] : AppLoading::CacheLoads()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "GD_Account",       "GD_Common",      "GD_Player",
                         "GD_Inventory",     "GD_Castle",      "GD_CastleDefenseUnit",
                         "GD_Character",     "GD_MonsterLab",  "GD_WorldMap",
                         "GD_AdsChain",      "GD_LuckyWheel",  "GD_DailyReward",
                         "GD_Tutorial",      "GD_Appmetrica",  "GD_MonsterWave",
                         "GD_MonsterColony", "GD_Building",    "GD_GoldMine",
                         "GD_Temple",        "GD_PlayerSkill", "GD_StorageBuilding"}));
}

TEST_F(AppLoadingTest, AnEmptyFolderGetsANewGameThatIsThenLoaded) {
    BootOk();
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    const auto& player = GD_Player::Instance();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // name such as "MyPlayer" would give npos and fail.
    EXPECT_EQ(player.Name.rfind("Player", 0), 0u) << player.Name;
    EXPECT_EQ(player.Level, 1);
    EXPECT_EQ(player.CurrentWave, 1);
    // Asserted because the next line dereferences the wave.
    ASSERT_NE(GD_MonsterWave::Instance().FindWave(1), nullptr);
    EXPECT_FALSE(GD_MonsterWave::Instance().FindWave(1)->SpawnUnits.empty());
    EXPECT_EQ(GD_Appmetrica::Instance().GameModes.size(), 2u);
    EXPECT_FALSE(GD_Common::Instance().IsFirstOpenApp);
    // No version had been stored before the first start, so there is no previous one. The pass
    // then stores the current version, as the next check shows.
    EXPECT_FALSE(GD_Common::Instance().PrevAppVersion.has_value());
    EXPECT_EQ(engine::Preferences::Instance().GetString("app_version"),
              engine::ApplicationVersion());
}

TEST_F(AppLoadingTest, ASecondPassReloadsWithoutRedoingTheOncePerProcessWork) {
    BootOk();
    const std::string name = GD_Player::Instance().Name;
    // Written to the save behind the back of the loaded inventory, so finding 750 later proves
    // that the second pass read the disk again.
    SetStoredGold(750);
    // The first pass patched the hero prices; a second pass must not patch them again.
    auto& hero = DatabaseConfigManager::Instance().CharacterSO.MutableRows().at(0);
    // A marker value: if the price patch ran again, it would not survive the second pass.
    hero.GoldToUnlock = 12345;
    // A change in memory only, which the reload must discard. The result has to be 750, untouched
    // by these 5.
    GD_Inventory::Instance().ChangeGoldOnlyInMemory(5, false);

    BootOk();
    EXPECT_EQ(passes.size(), 2u);
    EXPECT_EQ(GD_Player::Instance().Name, name) << "no new game on the second pass";
    EXPECT_EQ(GD_Inventory::Instance().GetResource(2).Amount, 750);
    EXPECT_EQ(DatabaseConfigManager::Instance().CharacterSO.Rows().at(0).GoldToUnlock, 12345);

    // Gives just the experience needed for one level. A second pass that subscribed its handlers
    // again would make two reports out of this one level-up.
    GD_Player::Instance().IncreaseEXPOnlyInMemory(
        GD_Player::Instance().GetEXPNeedToLevelUp(GD_Player::Instance().Level));
    EXPECT_EQ(Reports("player_level_up").size(), 1u);
}

TEST_F(AppLoadingTest, TheLoadsFillTheBarFromEmptyToFull) {
    BootOk();
    StartPass();
    AppLoading& loading = Loading();
    // Runs the loads by hand in the middle of a pass, so the bar can be read before the scene
    // changes. Finish then lets the pass itself run to its end.
    loading.LoadCacheData();
    EXPECT_NEAR(loading.Percent(), 1.0f, 1e-5f);
    EXPECT_EQ(loading.textLoading->text(), "Loading user data");
    ASSERT_TRUE(Finish().IsCompletedSuccessfully());
}

TEST_F(AppLoadingTest, OnlyAFolderWithoutAccountAndPlayerGetsANewGame) {
    struct Case {
        const char* name;
        bool account;
        bool player;
        int64_t goldAfter;
    };
    // The gold tells the outcomes apart: 900 means the save was kept, 0 means a new game replaced
    // it. Either row alone is enough to keep it.
    const std::vector<Case> cases = {
        {"player row, no account", false, true, 900},
        {"account row, no player", true, false, 900},
        {"account and player", true, true, 900},
        {"neither", false, false, 0},
    };
    BootOk();
    for (const auto& c : cases) {
        SetStoredGold(900);
        Database db = Db();
        db.Write([&] {
            // The account is removed in each case and put back only where the case asks for one,
            // so nothing carries over from the round before.
            db.RemoveAll<DiskData::Account>();
            if (c.account) {
                auto account = std::make_shared<DiskData::Account>();
                account->UserCode = "code-1";
                db.Add(account);
            }
            if (!c.player) db.RemoveAll<DiskData::Player>();
        });
        // Closed before the pass, which opens the same save for itself.
        db.Close();
        BootOk();
        EXPECT_EQ(StoredGold(), c.goldAfter) << c.name;
    }
}

TEST_F(AppLoadingTest, ASaveThatCannotBeOpenedStopsTheBootAndStaysUntouched) {
    // A real save with a few bytes changed in the middle, and bytes that were never a save.
    BootOk();
    // The order matters: background work ends first, then the singletons go, then the idle
    // sessions are closed. Only after that are the bytes read, so nothing is still writing to the
    // file.
    app.workers().WaitIdle();
    SingletonRegistry::ResetAllForTest();
    Database::CloseIdleSessions();
    std::string damaged = Bytes(SaveFile());
    // Guarantees that the middle of the file, where the damage goes, lies well away from its
    // beginning.
    ASSERT_GT(damaged.size(), 8192u);
    // XOR with a non-zero mask changes each of the 64 bytes for certain, whereas writing a fixed
    // value might leave some as they were. In a file of 20000 bytes these would be bytes 10000 to
    // 10063.
    for (size_t i = 0; i < 64; ++i) damaged[damaged.size() / 2 + i] ^= 0x5a;
    const std::vector<std::pair<const char*, std::string>> saves = {
        {"flipped bytes", damaged},
        {"not a save", std::string(20000, 'x')},
    };
    for (const auto& [what, bytes] : saves) {
        SingletonRegistry::ResetAllForTest();
        Database::CloseIdleSessions();
        // These are SQLite's side files. A leftover log could be applied over the bytes written
        // below, and the test would no longer open the save it prepared.
        for (const char* extra : {"-wal", "-shm"})
            std::filesystem::remove(SaveFile().string() + extra);
        {
            // The inner block closes the stream, so all bytes are on disk before the boot starts.
            std::ofstream out(SaveFile(), std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        auto pass = Boot();
        ASSERT_TRUE(pass.IsFaulted()) << what;
        // The game scene never opens on missing data.
        EXPECT_THROW(std::rethrow_exception(pass.Exception()), DbOpenError) << what;
        EXPECT_EQ(app.scenes().activeSceneIndex(), kLoading) << what;
        // A failed start must not repair, replace or shorten the file; the player's data stays as
        // it was found.
        EXPECT_EQ(Bytes(SaveFile()), bytes) << what;
    }
}

TEST_F(AppLoadingTest, AnInterruptedBattleIsReportedOnceAndCleared) {
    const auto start = engine::DateTimeOffset::FromUtc(engine::Clock::Current().UtcNow());
    struct Case {
        const char* name;
        std::string record;
        size_t finishes;
    };
    // Only a record that can be parsed and names a battle mode gives a report. For the first case,
    // the 4 becomes "worldmap 4" and the 35 becomes the progress.
    const std::vector<Case> cases = {
        {"a colony battle", GameClosed(BattleMode::Colony, 4, 35, start).ToJson(), 1},
        {"no battle mode", GameClosed(BattleMode::None, 4, 35, start).ToJson(), 0},
        {"unreadable", "{not json", 0},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        // Empties the log so that each case counts only its own reports.
        engine::Sdk::Instance().levelAnalytics().Clear();
        engine::Preferences::Instance().SetString(AppLoading::GameClosedKey, c.record);
        BootOk();
        auto finishes = Reports("level_finish");
        // Asserted because the first report is read by index just below.
        ASSERT_EQ(finishes.size(), c.finishes) << c.name;
        if (c.finishes) {
            auto payload = nlohmann::json::parse(finishes[0].json);
            EXPECT_EQ(payload["result"], "game_closed");
            EXPECT_EQ(payload["level_name"], "worldmap 4");
            EXPECT_EQ(payload["progress"], 35);
        }
        // The key is emptied for the unusable records too, so none of them is met again at the
        // next start.
        EXPECT_EQ(engine::Preferences::Instance().GetString(AppLoading::GameClosedKey), "")
            << c.name;
    }
}

// A device that reaches the network but whose web check fails at once.
void ReachableWithFailingWebCheck() {
    engine::SetReachabilityForTest(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The address points back at the machine itself, so the outcome does not depend on the network
    // of the host running the tests.
    engine::Settings::Instance().SetForTest(GD_Common::ProbeUrlSetting, "http://127.0.0.1:9/");
}

TEST_F(AppLoadingTest, TheFirstPassMakesTheManagersOnceAndASecondPassKeepsThem) {
    BootOk();
    EXPECT_EQ(passes.size(), 1u);
    EXPECT_TRUE(AudioManager::HasInstance());
    EXPECT_TRUE(PopupPreventClickManager::HasInstance());
    EXPECT_TRUE(PopupWaitingConnManager::HasInstance());
    EXPECT_TRUE(AppOpenFromBackgroundCheck::HasInstance());
    EXPECT_TRUE(PopupManager::Instance().IsInitialize());
    EXPECT_EQ(GD_Common::Instance().DeviceLanguage, "en");
    EXPECT_EQ(GD_Common::Instance().DeviceRegion, "US");
    engine::Sdk& sdk = engine::Sdk::Instance();
    EXPECT_EQ(sdk.cloud().environment(), "production");

    BootOk();
    EXPECT_EQ(passes.size(), 2u);
    // One call in total after two passes: the second found the work already done.
    EXPECT_EQ(sdk.devicePlugins().log().Count("device_information"), 1);
    EXPECT_EQ(sdk.consent().log().Count("update"), 1);
    EXPECT_EQ(sdk.cloud().log().calls().size(), 1u);
    EXPECT_EQ(sdk.social().log().Count("init"), 1);
    int audioManagers = 0;
    for (AudioManager* manager : app.world().FindAll<AudioManager>(true))
        if (!manager->IsDestroyPending()) ++audioManagers;
    EXPECT_EQ(audioManagers, 1);
}

// Game seconds from the bar hiding after the game assets to the game scene: the remote wait,
// give or take the frames of the user-data load.
double AppLoadingTest::RemoteWait() {
    StartPass();
    // The loading object goes away with its scene, so it is held by a Ref that the loop tests
    // before each use.
    engine::Ref<AppLoading> loading(&Loading());
    std::optional<double> hidden;
    for (int i = 0; i < 2000 && loading && !hidden; ++i) {
        Frame();
        if (loading && !loading->loadingbar->gameObject()->activeSelf()) hidden = app.time().time();
    }
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns a double.
    EXPECT_TRUE(Finish().IsCompletedSuccessfully());
    // If the bar was never seen hidden, the result is -1. That lies below each case's lower bound,
    // so the case fails instead of passing as a short wait.
    return hidden ? gameSceneBuiltAt - *hidden : -1;
}

TEST_F(AppLoadingTest, TheRemoteValueWaitHappensOnlyWithReachabilityAndEndsAfterThreeSeconds) {
    struct Case {
        const char* name;
        bool reachable;
        const char* remoteScript;  // remote_config.json, empty for none
        // Both bounds are in game seconds and are compared with the result of RemoteWait.
        double minWait;
        double maxWait;
        FetchDataStatus status;
    };
    const std::vector<Case> cases = {
        {"no reachability", false, R"({"result": "never"})", 0, 0.1, FetchDataStatus::FetchingData},
        {"silent service, failing web check", true, R"({"result": "never"})", 3.25, 3.35,
         FetchDataStatus::FetchingData},
        // The failure ends the wait at the next poll, long before its three seconds; how soon
        // depends on when the worker's dependency check answers.
        {"failing service", true, "", 0, 2.5, FetchDataStatus::FetchUnsuccessful},
    };
    BootOk();  // the new game's writing is not part of any wait
    for (const auto& c : cases) {
        Restart();
        // Removed first, so the script of one case does not reach the next. The third case writes
        // none and would otherwise run with the silent service of the second.
        std::filesystem::remove(Dir() / "remote_config.json");
        if (*c.remoteScript) WriteDataFile("remote_config.json", c.remoteScript);
        if (c.reachable) {
            ReachableWithFailingWebCheck();
        } else {
            // Reachability is set in both branches, so no case depends on what an earlier one left
            // behind.
            engine::SetReachabilityForTest(engine::NetworkReachability::NotReachable);
        }
        const double wait = RemoteWait();
        EXPECT_GE(wait, c.minWait) << c.name;
        EXPECT_LE(wait, c.maxWait) << c.name;
        EXPECT_FALSE(GD_Common::Instance().HaveInternetConnect) << c.name;
        EXPECT_EQ(FirebaseManager::Instance().RemoteConfig().Status(), c.status) << c.name;
        // Without activated values every key answers its default.
        EXPECT_EQ(GameConfig::Instance().AppUpdate_MinVersionAndroid(), "0.0.0") << c.name;
    }
}

TEST_F(AppLoadingTest, ScriptedRemoteValuesReachTheConfigAndARestartWithinThreeHoursUsesTheCache) {
    ReachableWithFailingWebCheck();
    WriteDataFile("remote_config.json", R"({"values": {"AppUpdate_MinVersionAndroid": "9.9.9"}})");
    BootOk();
    WaitForRemoteValues();
    EXPECT_EQ(GameConfig::Instance().AppUpdate_MinVersionAndroid(), "9.9.9");
    EXPECT_EQ(engine::Sdk::Instance().remoteConfig().requestCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(Dir() / "analytics.jsonl"));

    Restart();
    // A request now would fail: only the cache can answer.
    WriteDataFile("remote_config.json", R"({"result": "failure"})");
    // One minute short of the three hours, 3 x 60 = 180, so the stored values still count as
    // fresh.
    clock->Advance(engine::TimeSpan::FromMinutes(179));
    BootOk();
    WaitForRemoteValues();
    EXPECT_EQ(GameConfig::Instance().AppUpdate_MinVersionAndroid(), "9.9.9");
    // The count starts afresh after Restart, so 0 means that this start made no request at all and
    // the value came from the cache.
    EXPECT_EQ(engine::Sdk::Instance().remoteConfig().requestCount(), 0);
}

TEST_F(AppLoadingTest, SilentOrFailingPlatformServicesNeverStallTheStartUp) {
    BootOk();  // the new game's writing is not part of the measure
    Restart();
    // Three services never answer and one fails outright. Only the cloud and device steps are
    // expected to use up their time limit.
    WriteDataFile(engine::SdkScript::kFileName, R"({
        "cloud": {"result": "hang"},
        "device": {"answer": {"result": "hang"}},
        "social_init": {"result": "failure"},
        "consent": {"update": {"result": "hang"}}
    })");
    engine::LogCapture log;
    // Unscaled time is used for the measure, as the limits are in real seconds and must not follow
    // the game's time scale.
    const double start = app.time().unscaledTime();
    BootOk();
    const double took = app.time().unscaledTime() - start;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The cloud services did not answer"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The device-information plug-in did not"));
    EXPECT_EQ(GD_Common::Instance().DeviceLanguage, "");
    // Two waits of five real seconds, and nothing longer.
    EXPECT_GE(took, 2 * AppLoading::PlatformStepTimeoutSeconds);
    // Two limits of five seconds give 10, so the pass must end within 11. Waiting for the hanging
    // consent update as well would bring it to 15 and fail here.
    EXPECT_LT(took, 2 * AppLoading::PlatformStepTimeoutSeconds + 1);
    EXPECT_FALSE(engine::Sdk::Instance().social().IsInitialized());
}

TEST_F(AppLoadingTest, TheCaptionsFollowThePass) {
    StartPass();
    // A single frame is enough to reach the first caption while the bar still stands at zero.
    Frame();
    engine::Ref<AppLoading> loading(&Loading());
    EXPECT_EQ(loading->textLoading->text(), "Loading game assets");
    EXPECT_TRUE(loading->loadingbar->gameObject()->activeSelf());
    EXPECT_EQ(loading->loadingbar->textPercent->text(), "0%");
    ASSERT_TRUE(Finish().IsCompletedSuccessfully());
}

// Compares red, green and blue and ignores alpha. The tolerance of 0.03 is about 7 steps of a 0 to
// 255 channel, enough to absorb rounding in the renderer.
bool Near(engine::Color got, engine::Color want) {
    return std::abs(got.r - want.r) < 0.03f && std::abs(got.g - want.g) < 0.03f &&
           std::abs(got.b - want.b) < 0.03f;
}

TEST_F(AppLoadingTest, PictureOfTheLoadingScreenWithItsBarAThirdFull) {
    StartPass();
    // The pass is started only to have the scene. Caption and bar are then set by hand, and no
    // frame is stepped before the picture, so the loading cannot move the bar.
    AppLoading& loading = Loading();
    loading.EnableProgressbar("Loading game assets");
    loading.loadingbar->SetPercent(0.3f);
    // With no frame running, the layout has to be updated explicitly before rendering.
    app.Service<engine::CanvasSystem>().UpdateLayout();
    auto target = engine::SdlRenderer::CreateOffscreen(1920, 1080);
    ASSERT_TRUE(target);
    app.Service<engine::RenderPipeline>().Render(*target);
    // The bar spans x = 660 to 1260, and 30% of 600 px fills it up to 840. The samples below at
    // 680 and 1240 thus lie clearly inside the fill and the empty track.
    EXPECT_TRUE(Near(target->ReadPixel(20, 1000), {0.1f, 0.13f, 0.2f})) << "the background";
    // The bar is 600 px wide, centred at a fifth of the height: its left third is filled.
    EXPECT_TRUE(Near(target->ReadPixel(960 - 280, 216), {0.25f, 0.75f, 0.3f})) << "the fill";
    EXPECT_TRUE(Near(target->ReadPixel(960 + 280, 216), {0.1f, 0.1f, 0.12f})) << "the track";
    // The same column at mid-height must not have the fill colour, which shows that the bar is
    // where it belongs and does not cover the screen.
    EXPECT_FALSE(Near(target->ReadPixel(960 - 280, 540), {0.25f, 0.75f, 0.3f}));
    const auto png = std::filesystem::temp_directory_path() / "ramparion_loading_screen.png";
    EXPECT_TRUE(target->SavePng(png.string()));
    // Ends the pass that was left standing for the picture, so it is not still running when the
    // fixture is taken down.
    ASSERT_TRUE(Finish().IsCompletedSuccessfully());
}

}  // namespace
}  // namespace ramparion
