// A whole wave fought with the castle held: a new game's save advanced to the wave through the
// player state, booted into the game scene and played as the home screen's auto battle plays it
// (speed x3), the castle's HP kept out of reach so that every monster of the wave spawns and
// fights until the last one dies or the time limit gives the battle up.
// Counters: sim_per_wall, game seconds simulated per wall second; sim_per_cpu, the same per
// second of the main thread's CPU time (what a busy machine does not change); objects, the peak
// of live objects during the battle.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>
#include <memory>

#include "app/BattleRunner.h"
#include "battle/GameAccessVariable.h"
#include "battle/StatsModule.h"
#include "battle/controllers/CastleController.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "state/GD_Player.h"
#include "tests/app/ScratchSave.h"

namespace {

using namespace ramparion;
using Clock = std::chrono::steady_clock;

constexpr float kSpeed = 3;
// Game time after which a wave the player's units cannot finish is given up.
constexpr double kMaxBattleSeconds = 900;
constexpr uint64_t kSeed = 1;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_HeldWave(benchmark::State& state) {
    const auto wave = static_cast<int32_t>(state.range(0));
    double simulated = 0, wall = 0, cpu = 0;
    size_t peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            app::ScratchSave save;  // a new game of its own, gone afterwards
            engine::ApplicationOptions options;
            options.seed = kSeed;
            auto app = std::make_unique<engine::Application>(options);
            auto runner = std::make_unique<app::BattleRunner>(*app);
            runner->Boot();
            GD_Player& player = GD_Player::Instance();
            if (player.CurrentWave < wave) player.IncreaseWave(wave - player.CurrentWave);
            engine::Ref<CastleController> castle = GameAccessVariable::Instance().CastleController;
            auto hold = [&] {
                if (CastleController* c = castle.get())
                    if (StatsModule* stats = c->StatsModule())
                        stats->SetHP(std::numeric_limits<float>::max());
                peak = std::max(peak, app->world().ObjectCount());
            };
            state.ResumeTiming();

            const double from = app->time().time();
            const Clock::time_point wallFrom = Clock::now();
            const double cpuFrom = ThreadCpuSeconds();
            app::BattleRunner::BattleLine line =
                runner->PlayNormalBattle(kSpeed, kMaxBattleSeconds, hold);
            cpu += ThreadCpuSeconds() - cpuFrom;
            wall += std::chrono::duration<double>(Clock::now() - wallFrom).count();
            simulated += app->time().time() - from;

            state.PauseTiming();
            state.SetLabel(app::BattleRunner::FormatLine(line));
            app->workers().WaitIdle();
            runner.reset();
            app.reset();
        }
        state.ResumeTiming();
    }
    state.counters["sim_per_wall"] = wall > 0 ? simulated / wall : 0;
    state.counters["sim_per_cpu"] = cpu > 0 ? simulated / cpu : 0;
    state.counters["objects"] = static_cast<double>(peak);
}
BENCHMARK(BM_HeldWave)
    ->Name("HeldWave")
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
