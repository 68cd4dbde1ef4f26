// Cost of evaluating a cached table formula with a new level, as the game-data classes do.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "framework/Helper.h"

namespace {

void BM_CachedFormulaNewLevel(benchmark::State& state) {
    const std::string formula = "100+25,5*(level-1)^1,2";
    std::map<std::string, double> parameters{{"level", 1}};
    ramparion::Helper::EvaluationString(formula, parameters);  // parsed once here
    double level = 1;
    for (auto _ : state) {
        parameters["level"] = level;
        benchmark::DoNotOptimize(ramparion::Helper::EvaluationString(formula, parameters));
        level = level >= 200 ? 1 : level + 1;
    }
}
BENCHMARK(BM_CachedFormulaNewLevel);

// The same with a fresh parameter map per call, as most callers write it.
void BM_CachedFormulaFreshMap(benchmark::State& state) {
    const std::string formula = "1,5*level";
    ramparion::Helper::EvaluationString(formula, {{"level", 1}});
    int level = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ramparion::Helper::EvaluationString(formula, {{"level", static_cast<double>(level)}}));
        level = level >= 200 ? 1 : level + 1;
    }
}
BENCHMARK(BM_CachedFormulaFreshMap);

}  // namespace

BENCHMARK_MAIN();
