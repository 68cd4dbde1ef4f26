/*
 * Gives a test a complete start-up on an empty data folder and cleans up after it. The constructor
 * points the process-wide services at the fixture's folder and clock and registers the two scenes.
 * Loading the loading scene then starts a pass, which is added to passes, and Finish steps frames
 * until the newest pass has ended. BootOk does all this and also checks that the game scene was
 * reached. Singletons outlive a single test, so the destructor undoes each of the process-wide
 * settings.
 */
#pragma once
// A data folder of its own, the loading scene as the game builds it, a stand-in game scene, and a
// way to run one start-up pass. The device has no network unless a test gives it one.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "data/storage/Database.h"
#include "data/storage/DbHelper.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/CanvasSystem.h"
#include "framework/SingletonRegistry.h"
#include "framework/buttons/KlButton.h"
#include "services/AppLoading.h"
#include "services/LoadingScene.h"
#include "state/GD_Common.h"

namespace ramparion::test {

class StartUpFixture : public ::testing::Test {
  protected:
    static constexpr int kLoading = 0;

    StartUpFixture() {
        std::random_device random;
        // Two random numbers keep test processes that run at the same time out of each other's
        // folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("ramparion-boot-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(dir_);
        engine::SetDataDir(dir_);
        engine::Clock::SetCurrent(clock);
        engine::SetReachabilityForTest(engine::NetworkReachability::NotReachable);
        engine::Preferences::Instance().ResetForTest();
        engine::Sdk::ResetForTest();
        // A fixed seed makes each run draw the same random numbers.
        engine::Random::Default().SetSeed(3);
        KlButton::ResetForTest();
        app.Service<engine::CanvasSystem>().SetScreenSize(1920, 1080);
        LoadingScene::RegisterPrefabs(app.Service<engine::AssetRegistry>());
        // The builder runs at every load of this scene, so a pass that the game starts by itself,
        // as after a long stay in the background, is recorded as well.
        app.scenes().Register(kLoading, "Loading", [this] {
            LoadingScene::Build().onPassStarted = [this](engine::Task<void> pass) {
                passes.push_back(pass);
            };
        });
        app.scenes().Register(AppLoading::HomeSceneBuildIndex, "Game", [this] {
            gameSceneBuiltAt = app.time().time();
            engine::GameObject::Create("Game");
        });
    }
    ~StartUpFixture() override {
        // The order matters: workers stop before the singletons they may use are reset, and the
        // database sessions close before their folder is deleted.
        app.workers().WaitIdle();
        SingletonRegistry::ResetAllForTest();
        Database::CloseIdleSessions();
        engine::Sdk::ResetForTest();
        engine::Preferences::Instance().ResetForTest();
        engine::Settings::Instance().ResetForTest();
        engine::SetReachabilityForTest(std::nullopt);
        engine::Clock::SetCurrent(nullptr);
        engine::SetDataDir({});
        std::error_code ec;
        // The error code overload is used so that a failed delete does not throw out of the
        // destructor.
        std::filesystem::remove_all(dir_, ec);
    }

    // Steps one frame; a worker's answer gets a moment to arrive.
    void Frame() {
        app.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // Loads the loading scene and steps frames until its pass ends.
    engine::Task<void> Boot() {
        StartPass();
        return Finish();
    }
    void StartPass() {
        // Remembers how many passes there were, so that Finish does not take an earlier, completed
        // pass for the one started here.
        passesBefore_ = passes.size();
        app.scenes().LoadSceneNow(kLoading);
    }
    engine::Task<void> Finish() {
        // The limit stops a hanging start-up. With a sleep of at least 100 microseconds a frame,
        // it is reached after 2 s at the earliest.
        for (int i = 0; i < 20000; ++i) {
            Frame();
            if (passes.size() > passesBefore_ && passes.back().IsCompleted()) return passes.back();
        }
        ADD_FAILURE() << "the start-up never finished";
        // The failure is recorded without leaving the test, so the caller gets the unfinished
        // pass, or an empty task if none began.
        return passes.empty() ? engine::Task<void>() : passes.back();
    }
    void BootOk() {
        auto pass = Boot();
        // A failed assertion here ends only this helper, unless the caller checks for fatal
        // failures. In SetUp it also keeps the test body from running.
        ASSERT_TRUE(pass.IsCompletedSuccessfully()) << pass.FaultMessage();
        ASSERT_EQ(app.scenes().activeSceneIndex(), AppLoading::HomeSceneBuildIndex);
    }
    // A new process on the same data folder: fresh singletons and stand-ins.
    void Restart() {
        // The same order as in the destructor, but the folder, the clock, the network setting and
        // app stay, so what the last run saved is found again.
        app.workers().WaitIdle();
        SingletonRegistry::ResetAllForTest();
        Database::CloseIdleSessions();
        engine::Sdk::ResetForTest();
        engine::Preferences::Instance().ResetForTest();
    }
    void WriteDataFile(const std::string& name, const std::string& text) const {
        // Replaces an existing file. The temporary stream closes at the end of the statement, so
        // the text is written out before the caller goes on.
        std::ofstream(dir_ / name, std::ios::trunc) << text;
    }

    std::filesystem::path Dir() const { return dir_; }
    std::filesystem::path SaveFile() const { return dir_ / DiskData::DbHelper::FileName; }
    // Uses the game's own database settings, so a test opens the same save that the game does.
    Database Db() { return Database::Open(DiskData::DbHelper::GetDbConfig()); }

    // Initialised before the constructor body runs, which needs it for SetCurrent.
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        engine::DateTime(2026, 6, 1, engine::DateTimeKind::Utc));
    engine::Application app;
    std::vector<engine::Task<void>> passes;
    // Game time of the last build of the game scene.
    double gameSceneBuiltAt = -1;

  private:
    std::filesystem::path dir_;
    size_t passesBefore_ = 0;
};

}  // namespace ramparion::test
