// Cost of making spawn lists and a new game: early, mid and late waves of both generator pairs,
// a late colony, and the whole new-game write on an empty database.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "battle/waves/WaveGenerator.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/config/GameConfig.h"
#include "data/storage/Database.h"
#include "data/storage/DbHelper.h"
#include "data/storage/DbSchema.h"
#include "data/storage/newgame/NewGameCache.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Paths.h"

namespace {

using namespace ramparion;

// Holds the application and the loaded tables for one benchmark. The app member is built before
// the constructor's body runs, so game objects can be created there, and it is destroyed after the
// destructor's body, so the config manager is reset while the application still exists.
struct Tables {
    Tables() {
        engine::GameObject::Create("[DatabaseConfigManager]")
            ->AddComponent<DatabaseConfigManager>()
            ->LoadTables(engine::AssetsDir() / "config");
        GameConfig::Instance().Init(nullptr);
    }
    ~Tables() { DatabaseConfigManager::ResetForTest(); }
    engine::Application app;
};

void BM_GenerateWave(benchmark::State& state) {
    Tables tables;
    WaveGenerator generator(static_cast<int32_t>(state.range(0)));
    const auto wave = static_cast<int32_t>(state.range(1));
    size_t monsters = 0;
    for (auto _ : state) {
        auto list = generator.GenerateWave(wave);
        monsters = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["monsters"] = static_cast<double>(monsters);
}
// Every switch value is paired with every wave, 2 x 5 = 10 runs. The first argument goes to the
// generator's constructor, the second to GenerateWave.
BENCHMARK(BM_GenerateWave)
    ->ArgsProduct({{0, 1}, {1, 10, 11, 100, 500}})
    ->ArgNames({"switch", "wave"});

void BM_GenerateColony(benchmark::State& state) {
    Tables tables;
    WaveGenerator generator;
    for (auto _ : state) benchmark::DoNotOptimize(generator.GenerateColony(100).data());
}
BENCHMARK(BM_GenerateColony);

void BM_CreateNewCache(benchmark::State& state) {
    Tables tables;
    std::random_device random;
    // A random folder name keeps this database apart from those of other runs.
    const auto dir =
        std::filesystem::temp_directory_path() / ("ramparion-bench-" + std::to_string(random()));
    std::filesystem::create_directories(dir);
    DbConfiguration config;
    config.Path = dir / "Ramparion.realm";
    config.SchemaVersion = DiskData::DbHelper::SchemaVersion;
    config.Schema = DbSchema::All();
    config.EncryptionKey = "0123456789abcdef0123456789abcdefFEDCBA9876543210FEDCBA9876543210";
    for (auto _ : state) {
        // The work finishes over a number of frames, so the loop steps the application until the
        // task is done. Those steps are part of the measured time.
        auto task = DiskData::NewGameCache::CreateNewCache(config);
        while (!task.IsCompleted()) tables.app.Step();
        // SkipWithError only marks the run as failed and does not leave the loop, hence the break.
        if (task.IsFaulted()) {
            state.SkipWithError("the new game failed");
            break;
        }
        // The clock stops while the database is cleared away. Sessions are closed before the file
        // is removed, so the next pass opens a new file and not one still held open.
        state.PauseTiming();
        Database::CloseIdleSessions();
        std::filesystem::remove(config.Path);
        state.ResumeTiming();
    }
    // Needed again for the failure path, which breaks out before the cleanup in the loop.
    Database::CloseIdleSessions();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CreateNewCache)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
