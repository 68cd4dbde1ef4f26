#include "services/AppLoading.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/Database.h"
#include "data/storage/DbHelper.h"
#include "data/storage/DbOpenError.h"
#include "data/storage/records/Account.h"
#include "data/storage/records/Inventory.h"
#include "data/storage/records/Player.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/Sdk.h"
#include "framework/SingletonRegistry.h"
#include "services/GameClosed.h"
#include "state/GD_Appmetrica.h"
#include "state/GD_Common.h"
#include "state/GD_Inventory.h"
#include "state/GD_MonsterWave.h"
#include "state/GD_Player.h"

namespace ramparion {
namespace {

// A data folder of its own, the game's two scenes, and a way to run one start-up pass.
class AppLoadingTest : public ::testing::Test {
  protected:
    static constexpr int kLoading = 0;

    AppLoadingTest() {
        std::random_device random;
        dir_ = std::filesystem::temp_directory_path() /
               ("ramparion-boot-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(dir_);
        engine::SetDataDir(dir_);
        engine::Preferences::Instance().ResetForTest();
        engine::Sdk::ResetForTest();
        engine::Random::Default().SetSeed(3);
        app.scenes().Register(kLoading, "Loading", [this] {
            auto* loading = engine::GameObject::Create("Loading")->AddComponent<AppLoading>();
            loading->onPassStarted = [this](engine::Task<void> pass) { passes.push_back(pass); };
        });
        app.scenes().Register(AppLoading::HomeSceneBuildIndex, "Game",
                              [] { engine::GameObject::Create("Game"); });
    }
    ~AppLoadingTest() override {
        app.workers().WaitIdle();
        SingletonRegistry::ResetAllForTest();
        Database::CloseIdleSessions();
        engine::Sdk::ResetForTest();
        engine::Preferences::Instance().ResetForTest();
        engine::SetDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Loads the loading scene and steps frames until its pass ends.
    engine::Task<void> Boot() {
        const size_t before = passes.size();
        app.scenes().LoadSceneNow(kLoading);
        for (int i = 0; i < 20000; ++i) {
            app.Step();
            if (passes.size() > before && passes.back().IsCompleted()) return passes.back();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        ADD_FAILURE() << "the start-up never finished";
        return passes.empty() ? engine::Task<void>() : passes.back();
    }
    void BootOk() {
        auto pass = Boot();
        ASSERT_TRUE(pass.IsCompletedSuccessfully()) << Message(pass);
        ASSERT_EQ(app.scenes().activeSceneIndex(), AppLoading::HomeSceneBuildIndex);
    }
    static std::string Message(const engine::Task<void>& pass) {
        if (!pass.IsFaulted()) return "no failure";
        try {
            std::rethrow_exception(pass.Exception());
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    std::filesystem::path SaveFile() const { return dir_ / DiskData::DbHelper::FileName; }
    Database Db() { return Database::Open(DiskData::DbHelper::GetDbConfig()); }
    int64_t StoredGold() {
        for (const auto& row : Db().All<DiskData::Inventory>())
            if (row->ResourceId == 2) return row->Amount;
        return -1;
    }
    void SetStoredGold(int64_t amount) {
        Database db = Db();
        db.Write([&] {
            for (const auto& row : db.All<DiskData::Inventory>())
                if (row->ResourceId == 2) row->Amount = amount;
        });
    }
    static std::string Bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::vector<engine::AnalyticsRecord> Reports(const std::string& name) {
        std::vector<engine::AnalyticsRecord> found;
        for (auto& r : engine::Sdk::Instance().levelAnalytics().Records())
            if (r.call == "report_event" && r.name == name) found.push_back(r);
        return found;
    }

    engine::Application app;
    std::vector<engine::Task<void>> passes;

  private:
    std::filesystem::path dir_;
};

TEST_F(AppLoadingTest, ThePlayerStateLoadsInItsFixedOrder) {
    std::vector<std::string> names;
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
    EXPECT_EQ(player.Name.rfind("Player", 0), 0u) << player.Name;
    EXPECT_EQ(player.Level, 1);
    EXPECT_EQ(player.CurrentWave, 1);
    ASSERT_NE(GD_MonsterWave::Instance().FindWave(1), nullptr);
    EXPECT_FALSE(GD_MonsterWave::Instance().FindWave(1)->SpawnUnits.empty());
    EXPECT_EQ(GD_Appmetrica::Instance().GameModes.size(), 2u);
    EXPECT_FALSE(GD_Common::Instance().IsFirstOpenApp);
    EXPECT_FALSE(GD_Common::Instance().PrevAppVersion.has_value());
    EXPECT_EQ(engine::Preferences::Instance().GetString("app_version"),
              engine::ApplicationVersion());
}

TEST_F(AppLoadingTest, ASecondPassReloadsWithoutRedoingTheOncePerProcessWork) {
    BootOk();
    const std::string name = GD_Player::Instance().Name;
    SetStoredGold(750);
    // The first pass patched the hero prices; a second pass must not patch them again.
    auto& hero = DatabaseConfigManager::Instance().CharacterSO.MutableRows().at(0);
    hero.GoldToUnlock = 12345;
    GD_Inventory::Instance().ChangeGoldOnlyInMemory(5, false);

    BootOk();
    EXPECT_EQ(passes.size(), 2u);
    EXPECT_EQ(GD_Player::Instance().Name, name) << "no new game on the second pass";
    EXPECT_EQ(GD_Inventory::Instance().GetResource(2).Amount, 750);
    EXPECT_EQ(DatabaseConfigManager::Instance().CharacterSO.Rows().at(0).GoldToUnlock, 12345);

    GD_Player::Instance().IncreaseEXPOnlyInMemory(
        GD_Player::Instance().GetEXPNeedToLevelUp(GD_Player::Instance().Level));
    EXPECT_EQ(Reports("player_level_up").size(), 1u);
}

TEST_F(AppLoadingTest, TheLoadsFillTheBarFromEmptyToFull) {
    BootOk();
    auto* loading = engine::GameObject::Create("Loading again")->AddComponent<AppLoading>();
    loading->LoadCacheData();
    EXPECT_NEAR(loading->Percent(), 1.0f, 1e-5f);
}

TEST_F(AppLoadingTest, OnlyAFolderWithoutAccountAndPlayerGetsANewGame) {
    struct Case {
        const char* name;
        bool account;
        bool player;
        int64_t goldAfter;
    };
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
            db.RemoveAll<DiskData::Account>();
            if (c.account) {
                auto account = std::make_shared<DiskData::Account>();
                account->UserCode = "code-1";
                db.Add(account);
            }
            if (!c.player) db.RemoveAll<DiskData::Player>();
        });
        db.Close();
        BootOk();
        EXPECT_EQ(StoredGold(), c.goldAfter) << c.name;
    }
}

TEST_F(AppLoadingTest, ASaveThatCannotBeOpenedStopsTheBootAndStaysUntouched) {
    // A real save with a few bytes changed in the middle, and bytes that were never a save.
    BootOk();
    app.workers().WaitIdle();
    SingletonRegistry::ResetAllForTest();
    Database::CloseIdleSessions();
    std::string damaged = Bytes(SaveFile());
    ASSERT_GT(damaged.size(), 8192u);
    for (size_t i = 0; i < 64; ++i) damaged[damaged.size() / 2 + i] ^= 0x5a;
    const std::vector<std::pair<const char*, std::string>> saves = {
        {"flipped bytes", damaged},
        {"not a save", std::string(20000, 'x')},
    };
    for (const auto& [what, bytes] : saves) {
        SingletonRegistry::ResetAllForTest();
        Database::CloseIdleSessions();
        for (const char* extra : {"-wal", "-shm"})
            std::filesystem::remove(SaveFile().string() + extra);
        {
            std::ofstream out(SaveFile(), std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        auto pass = Boot();
        ASSERT_TRUE(pass.IsFaulted()) << what;
        EXPECT_THROW(std::rethrow_exception(pass.Exception()), DbOpenError) << what;
        EXPECT_EQ(app.scenes().activeSceneIndex(), kLoading) << what;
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
    const std::vector<Case> cases = {
        {"a colony battle", GameClosed(BattleMode::Colony, 4, 35, start).ToJson(), 1},
        {"no battle mode", GameClosed(BattleMode::None, 4, 35, start).ToJson(), 0},
        {"unreadable", "{not json", 0},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        engine::Sdk::Instance().levelAnalytics().Clear();
        engine::Preferences::Instance().SetString(AppLoading::GameClosedKey, c.record);
        BootOk();
        auto finishes = Reports("level_finish");
        ASSERT_EQ(finishes.size(), c.finishes) << c.name;
        if (c.finishes) {
            auto payload = nlohmann::json::parse(finishes[0].json);
            EXPECT_EQ(payload["result"], "game_closed");
            EXPECT_EQ(payload["level_name"], "worldmap 4");
            EXPECT_EQ(payload["progress"], 35);
        }
        EXPECT_EQ(engine::Preferences::Instance().GetString(AppLoading::GameClosedKey), "")
            << c.name;
    }
}

}  // namespace
}  // namespace ramparion
