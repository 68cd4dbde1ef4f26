// Cost of the numbers behind every hit: a hero's effective damage with its player-skill lookups,
// a full hit on a monster with a lab weak point, and a side effect refreshed on a monster.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/DMGDealer.h"
#include "battle/skills/SkillHelper.h"
#include "bench/BattleBenchSetup.h"

namespace {

using namespace ramparion;
using namespace ramparion::battle_bench;

constexpr float kSkillValue = 5;
const CharacterStats kHero{.DEF = 5};
const MonsterStats kMonster{.DEF = 20, .ResistOcus = 15};

void BM_HeroEffectiveDMG(benchmark::State& state) {
    BattleBench bench(kSkillValue);
    BareUnit* hero = MakeUnit(kHero);
    for (auto _ : state) benchmark::DoNotOptimize(hero->StatsModule()->DMG());
}
BENCHMARK(BM_HeroEffectiveDMG);

void BM_HitOnMonster(benchmark::State& state) {
    BattleBench bench(kSkillValue);
    bench.player.lab = {101, 0, 1, "ResistOcus", 10};
    BareUnit* hero = MakeUnit(kHero);
    BareUnit* monster = MakeUnit(kMonster);
    DMGDealer dealer(hero->SharedStatsModule(), Define::Elemental::Ocus);
    for (auto _ : state) {
        bool crit = dealer.IsCrit(*monster);
        benchmark::DoNotOptimize(dealer.DealDMG(*monster, crit, 1));
    }
}
BENCHMARK(BM_HitOnMonster);

void BM_SideEffectRefresh(benchmark::State& state) {
    BattleBench bench;
    BareUnit* monster = MakeUnit(kMonster);
    std::vector<TimedEffectAttributeBoostPtr> sideEffects = {
        std::make_shared<TimedEffectAttributeBoost>("skill:S:Slow", "Slow", -20, 2),
        std::make_shared<TimedEffectAttributeBoost>("skill:S:ATK", "ATK", -10, 2)};
    for (auto _ : state) {
        SkillHelper::ApplySideEffects(monster, &sideEffects);
        monster->SkillEffectManager()->ManageEffects();
    }
}
BENCHMARK(BM_SideEffectRefresh);

}  // namespace

BENCHMARK_MAIN();
