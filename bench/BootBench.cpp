// Cost of the start-up a player waits for: the first pass of a process on an empty folder (new
// game and every load), on an existing save, and a later pass of the same process. The whole
// sequence runs (services, popup shell, consent, the bar's fills) on a device without network,
// so no connectivity probe or remote-value wait is counted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "data/storage/Database.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/Sdk.h"
#include "framework/SingletonRegistry.h"
#include "services/AppLoading.h"
#include "services/LoadingScene.h"

namespace {

using namespace ramparion;

constexpr int kLoadingScene = 0;

// One process of the game: an application with the two scenes over a data folder.
class Process {
  public:
    explicit Process(const std::filesystem::path& dir) {
        engine::SetDataDir(dir);
        engine::Preferences::Instance().ResetForTest();
        engine::Sdk::ResetForTest();
        engine::SetReachabilityForTest(engine::NetworkReachability::NotReachable);
        app_ = std::make_unique<engine::Application>();
        LoadingScene::RegisterPrefabs(app_->Service<engine::AssetRegistry>());
        app_->scenes().Register(kLoadingScene, "Loading", [this] {
            LoadingScene::Build().onPassStarted = [this](engine::Task<void> pass) { pass_ = pass; };
        });
        app_->scenes().Register(AppLoading::HomeSceneBuildIndex, "Game",
                                [] { engine::GameObject::Create("Game"); });
    }
    ~Process() {
        app_->workers().WaitIdle();
        SingletonRegistry::ResetAllForTest();
        app_.reset();
        Database::CloseIdleSessions();
        engine::Sdk::ResetForTest();
        engine::Preferences::Instance().ResetForTest();
        engine::SetReachabilityForTest(std::nullopt);
    }

    // Runs one pass of the loading scene up to the game scene.
    void Boot() {
        pass_ = engine::Task<void>();
        app_->scenes().LoadSceneNow(kLoadingScene);
        while (!pass_.IsCompleted()) {
            app_->Step();
            if (!pass_.IsCompleted()) std::this_thread::yield();
        }
        pass_.Result();
    }

  private:
    std::unique_ptr<engine::Application> app_;
    engine::Task<void> pass_;
};

std::filesystem::path FreshDir() {
    std::random_device random;
    auto dir = std::filesystem::temp_directory_path() /
               ("ramparion-boot-bench-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_BootEmptyFolder(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const auto dir = FreshDir();
        {
            Process process(dir);
            state.ResumeTiming();
            process.Boot();
            state.PauseTiming();
        }
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BootEmptyFolder)->Unit(benchmark::kMillisecond);

void BM_BootExistingSave(benchmark::State& state) {
    const auto dir = FreshDir();
    Process(dir).Boot();
    for (auto _ : state) {
        state.PauseTiming();
        {
            Process process(dir);
            state.ResumeTiming();
            process.Boot();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BootExistingSave)->Unit(benchmark::kMillisecond);

void BM_LaterPass(benchmark::State& state) {
    const auto dir = FreshDir();
    {
        Process process(dir);
        process.Boot();
        for (auto _ : state) process.Boot();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LaterPass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
