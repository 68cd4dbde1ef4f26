#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/config/GameConfig.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/Sdk.h"
#include "services/FirebaseEventLogger.h"
#include "services/FirebaseManager.h"
#include "services/GameClosed.h"
#include "services/LevelStart.h"

using namespace ramparion;
using engine::RemoteFetchScript;

namespace {

class FirebaseTest : public ::testing::Test {
  protected:
    // Named after the running test, so that tests run side by side in separate processes do not
    // share a cache.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("firebase-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        engine::DateTime(2026, 5, 1, engine::DateTimeKind::Utc));
    engine::Application app;

    void SetUp() override {
        // A run that was killed leaves its folder behind under the same name, and a cache in it
        // would change which fetches happen.
        std::filesystem::remove_all(dir);
        engine::SetDataDir(dir);
        engine::Clock::SetCurrent(clock);
        Restart();
    }
    void TearDown() override {
        // Runs while the clock and the data folder are still in place, so that workers finish
        // before either is taken away.
        Restart();
        engine::Clock::SetCurrent(nullptr);
        engine::SetDataDir({});
        std::filesystem::remove_all(dir);
    }
    // A new process: fresh singletons and SDK stand-ins over the same data folder.
    void Restart() {
        // Workers must be idle before the resets, or a job still running could use an object that
        // is being replaced.
        app.workers().WaitIdle();
        FirebaseManager::ResetForTest();
        GameConfig::ResetForTest();
        engine::Sdk::ResetForTest();
    }
    // The start-up's order: the config facade first, then the services.
    void Start(RemoteFetchScript script, bool available = true) {
        // The script and the availability are set before either Init, so the services meet them
        // from their first call.
        engine::Sdk::Instance().remoteConfig().SetScript(std::move(script));
        engine::Sdk::Instance().dependencies().SetAvailable(available);
        // GameConfig must come first: FirebaseManager takes its default values from it, and
        // without them it logs an error and stops, as MissingDefaultsLogAndStop shows.
        GameConfig::Instance().Init(&FirebaseManager::Instance().RemoteConfig());
        FirebaseManager::Instance().Init(GameConfig::Instance());
    }
    // Each round lets the workers finish and then steps a frame, so that their answers can be
    // taken up on the main thread and start further work. The number of rounds is fixed, so a
    // fetch that never answers ends here too, with its status still FetchingData.
    FetchDataStatus SettledStatus(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            app.workers().WaitIdle();
            app.Step();
        }
        return FirebaseManager::Instance().RemoteConfig().Status();
    }
};

TEST_F(FirebaseTest, SuccessfulFetchSwitchesReadsToRemoteValues) {
    Start({RemoteFetchScript::Result::Success, 0, {{"AB_New3DMODEL", int64_t{0}}}});
    // No frame has been stepped yet, so the scripted answer of 0 cannot have arrived and the
    // default of 1 is read.
    EXPECT_EQ(GameConfig::Instance().GetIntValue("AB_New3DMODEL"), 1) << "default before the fetch";
    EXPECT_EQ(SettledStatus(), FetchDataStatus::FetchCompletedAndReadyToUse);
    EXPECT_TRUE(FirebaseManager::Instance().IsInitialized());
    EXPECT_EQ(GameConfig::Instance().GetIntValue("AB_New3DMODEL"), 0);
    EXPECT_EQ(GameConfig::Instance().GetIntValue("InterstitalStartAt"), 2000000)
        << "a key the service lacks answers the default handed to it";
}

TEST_F(FirebaseTest, AnalyticsUserIsTheInstallIdNeverTheDeviceId) {
    Start({RemoteFetchScript::Result::Failure, 0, {}});
    SettledStatus();
    std::vector<std::string> ids;
    for (const auto& record : engine::Sdk::Instance().analytics().Records())
        if (record.call == "user_id") ids.push_back(record.name);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0], engine::InstallIdentifier());
    EXPECT_NE(ids[0], engine::DeviceIdentifier());
}

TEST_F(FirebaseTest, FailedOrUnfinishedFetchKeepsDefaults) {
    struct Case {
        RemoteFetchScript::Result result;
        FetchDataStatus status;
    };
    for (Case c :
         {Case{RemoteFetchScript::Result::Failure, FetchDataStatus::FetchUnsuccessful},
          Case{RemoteFetchScript::Result::NotCompleted, FetchDataStatus::RetrievalNotCompleted},
          Case{RemoteFetchScript::Result::Never, FetchDataStatus::FetchingData}}) {
        // Each case needs a fresh process state, since SettledStatus would otherwise report on the
        // fetch of the case before.
        Restart();
        // The script carries 0 in all three cases, so reading 1 below proves that the remote value
        // was not taken.
        Start({c.result, 0, {{"AB_New3DMODEL", int64_t{0}}}});
        EXPECT_EQ(SettledStatus(), c.status);
        EXPECT_EQ(GameConfig::Instance().GetIntValue("AB_New3DMODEL"), 1);
        // The remote config itself refuses reads in these states. The default above therefore
        // comes from GameConfig, which must not pass the read on until the values are ready.
        EXPECT_THROW(FirebaseManager::Instance().RemoteConfig().GetIntValue("AB_New3DMODEL"),
                     std::runtime_error);
    }
}

TEST_F(FirebaseTest, RestartWithinThreeHoursUsesTheCache) {
    Start({RemoteFetchScript::Result::Success, 0, {{"PopupRateUsStarAt", int64_t{9}}}});
    ASSERT_EQ(SettledStatus(), FetchDataStatus::FetchCompletedAndReadyToUse);
    Restart();
    // 170 minutes is ten short of the three hours, so the stored fetch still counts as fresh.
    clock->Advance(engine::TimeSpan::FromMinutes(170));
    Start({RemoteFetchScript::Result::Failure, 0, {}});
    EXPECT_EQ(SettledStatus(), FetchDataStatus::FetchCompletedAndReadyToUse);
    EXPECT_EQ(engine::Sdk::Instance().remoteConfig().requestCount(), 0);
    EXPECT_EQ(GameConfig::Instance().GetIntValue("PopupRateUsStarAt"), 9);
}

TEST_F(FirebaseTest, UnavailableDependenciesDropEverything) {
    // The fetch would succeed, so the status None shows that the dependency check stops the start
    // before any fetch.
    Start({RemoteFetchScript::Result::Success, 0, {}}, /*available=*/false);
    EXPECT_EQ(SettledStatus(), FetchDataStatus::None);
    EXPECT_FALSE(FirebaseManager::Instance().IsInitialized());
    FirebaseEventLogger::LogEvent("start_wave_1");
    EXPECT_TRUE(engine::Sdk::Instance().analytics().Records().empty());
}

TEST_F(FirebaseTest, MissingDefaultsLogAndStop) {
    engine::LogCapture log;
    GameConfig& unset = GameConfig::Instance();  // never initialised: no defaults
    // Start is not used here because it would initialise GameConfig and so supply the defaults
    // whose absence is tested.
    engine::Sdk::Instance().remoteConfig().SetScript({RemoteFetchScript::Result::Success, 0, {}});
    FirebaseManager::Instance().Init(unset);
    EXPECT_EQ(SettledStatus(), FetchDataStatus::None);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "gameConfig.DefaultValues is null"));
}

TEST_F(FirebaseTest, EventParameterConversions) {
    Start({RemoteFetchScript::Result::Failure, 0, {}});
    SettledStatus();
    engine::AnalyticsSink& sink = engine::Sdk::Instance().analytics();
    // Drops what the start-up recorded, such as the user_id call, so that exactly the two events
    // below remain.
    sink.Clear();
    EventParams params = {{"i", int32_t{3}},
                          {"l", int64_t{5}},
                          {"f", 1.5f},
                          {"d", 2.25},
                          {"s", std::string("txt")},
                          {"b", true},
                          {"null", std::monostate{}}};
    FirebaseManager::Instance().LogEvent("manager", params);
    FirebaseEventLogger::LogEvent("logger", params);
    auto records = sink.Records();
    ASSERT_EQ(records.size(), 2u);

    // Keeps the value as a variant, so the comparison covers the type as well: an int64 1 and the
    // text "1" are different.
    auto kinds = [](const engine::AnalyticsRecord& r) {
        std::vector<std::pair<std::string, engine::AnalyticsValue>> out;
        for (auto& p : r.params) out.emplace_back(p.name, p.value);
        return out;
    };
    using V = engine::AnalyticsValue;
    // The manager widens int32 to int64 and float to double, writes a bool as the text "True" and
    // drops the null, so seven parameters become six.
    EXPECT_EQ(kinds(records[0]),
              (std::vector<std::pair<std::string, V>>{{"i", int64_t{3}},
                                                      {"l", int64_t{5}},
                                                      {"f", 1.5},
                                                      {"d", 2.25},
                                                      {"s", std::string("txt")},
                                                      {"b", std::string("True")}}));
    // The logger differs in two places: an int64 becomes text, here "5", and a bool becomes the
    // number 1. The null is dropped here too.
    EXPECT_EQ(kinds(records[1]), (std::vector<std::pair<std::string, V>>{{"i", int64_t{3}},
                                                                         {"l", std::string("5")},
                                                                         {"f", 1.5},
                                                                         {"d", 2.25},
                                                                         {"s", std::string("txt")},
                                                                         {"b", int64_t{1}}}));
}

TEST(AnalyticsRecordsTest, JsonForms) {
    LevelFinish f;
    f.level_number = 12;
    f.level_name = "wave_12";
    f.result = "win";
    f.time = 95;
    f._continue = 1;
    // The member _continue must appear as "continue", without its underscore. The size check
    // catches a field that is added or lost.
    auto j = nlohmann::json::parse(f.ToJson());
    EXPECT_EQ(j["continue"], 1);
    EXPECT_FALSE(j.contains("_continue"));
    EXPECT_EQ(j["level_name"], "wave_12");
    EXPECT_EQ(j.size(), 12u);

    // A tick is 100 ns, so 1234500 ticks are 0.12345 s. The text below ends its fraction there,
    // without trailing zeros.
    engine::DateTimeOffset start(engine::DateTime(2026, 5, 1, 13, 4, 5).AddTicks(1234500),
                                 engine::TimeSpan::FromHours(2));
    GameClosed closed(BattleMode::Colony, 40, 55, start);
    EXPECT_EQ(
        closed.ToJson(),
        R"({"BattleMode":2,"LevelNumber":40,"Progress":55,"UTCTimeStart":"2026-05-01T13:04:05.12345+02:00"})");
    auto back = GameClosed::FromJson(closed.ToJson());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->UTCTimeStart.EqualsExact(start));
    EXPECT_EQ(back->BattleMode, BattleMode::Colony);
    // Each text must give an empty result and not throw. 4294967297 is 2^32 + 1, which a plain
    // cast to 32 bits would turn into a believable level 1. Midnight of 0001-01-01 at +01:00 lies
    // an hour before the first date in UTC, and +14:30 is beyond the 14 hours an offset may have.
    for (
        const char* bad :
        {"", "{}", "not json",
         R"({"BattleMode":9,"LevelNumber":1,"Progress":1,"UTCTimeStart":"2026-05-01T13:04:05+00:00"})",
         R"({"BattleMode":1,"LevelNumber":1,"Progress":1,"UTCTimeStart":"yesterday"})",
         // Numbers a 32-bit field cannot hold are refused, not cast.
         R"({"BattleMode":1e300,"LevelNumber":1,"Progress":1,"UTCTimeStart":"2026-05-01T13:04:05+00:00"})",
         R"({"BattleMode":1,"LevelNumber":4294967297,"Progress":1,"UTCTimeStart":"2026-05-01T13:04:05+00:00"})",
         R"({"BattleMode":1,"LevelNumber":1,"Progress":-1e19,"UTCTimeStart":"2026-05-01T13:04:05+00:00"})",
         R"({"BattleMode":1.5,"LevelNumber":1,"Progress":1,"UTCTimeStart":"2026-05-01T13:04:05+00:00"})",
         // Dates the calendar cannot hold are no record either.
         R"({"BattleMode":1,"LevelNumber":1,"Progress":1,"UTCTimeStart":"0001-01-01T00:00:00+01:00"})",
         R"({"BattleMode":1,"LevelNumber":1,"Progress":1,"UTCTimeStart":"2026-05-01T13:04:05+14:30"})"})
        EXPECT_FALSE(GameClosed::FromJson(bad)) << bad;
}

}  // namespace
