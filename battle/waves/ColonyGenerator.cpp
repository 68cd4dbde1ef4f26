/*
 * Builds a colony's list step by step. The id picks a band of monster variety, total size and step
 * count; each step then draws one monster kind, a head count and a time window, and starts where
 * the previous one ended.
 */
#include "battle/waves/ColonyGenerator.h"

#include <stdexcept>
#include <string>

#include "battle/waves/WaveSteps.h"
#include "engine/core/Random.h"

namespace ramparion {
namespace {

constexpr int32_t kFirstNormalMonsterId = 1;
constexpr int32_t kLastNormalMonsterId = 15;

// One table row: `value` holds for ids up to and including `toId`.
struct Span {
    int32_t toId;
    int32_t value;
};

// The last span of each table has no upper end.
template <size_t N>
int32_t Lookup(const Span (&spans)[N], int32_t colonyId) {
    // The first match wins, so rows must ascend by toId: in kMonsterIds, colony 20 gives 2 and
    // colony 21 gives 3.
    for (const Span& span : spans)
        if (colonyId <= span.toId) return span.value;
    return spans[N - 1].value;
}

constexpr int32_t kOpen = INT32_MAX;
constexpr Span kMonsterIds[] = {{20, 2}, {40, 3}, {50, 4}, {70, 5}, {kOpen, 6}};
constexpr Span kTotalMonsters[] = {{10, 20},  {20, 40},  {30, 60},
                                   {40, 100}, {50, 150}, {kOpen, 250}};
constexpr Span kSteps[] = {{20, 3},  {30, 5},  {40, 6},  {50, 8},    {60, 12},
                           {70, 15}, {80, 20}, {90, 24}, {kOpen, 36}};

}  // namespace

ColonyGenerator::Band ColonyGenerator::BandOf(int32_t colonyId) {
    if (colonyId <= 0)
        throw std::invalid_argument("colonyId " + std::to_string(colonyId) + " is not legal");
    return {Lookup(kMonsterIds, colonyId), Lookup(kTotalMonsters, colonyId),
            Lookup(kSteps, colonyId)};
}

std::vector<MonsterForSpawn> ColonyGenerator::GenerateColony(int32_t colonyId) {
    const Band band = BandOf(colonyId);
    auto& random = engine::Random::Default();
    const std::vector<int32_t> ids = WaveSteps::RandomMonsterIds(
        kFirstNormalMonsterId, kLastNormalMonsterId, band.NumMonsterIds);
    auto monsters = WaveSteps::GetMonsterWithStep(
        ids, WaveSteps::GetListStep(band.NumMonsterIds, band.TotalSteps));

    const int32_t level = GetLevelSpawnUnitByColonyId(colonyId);
    // Colony 25 has 60 monsters in 5 steps: base 12, spread 2, so 10 to 14 per step. With these
    // tables the count never falls below 5, so no step is empty.
    const int32_t base = band.TotalMonsters / band.TotalSteps;
    const int32_t spread = static_cast<int32_t>(base * 0.2);
    std::vector<MonsterForSpawn> list;
    float start = 0;
    for (int32_t i = 1; i <= band.TotalSteps; ++i) {
        const float window = random.Range(0.7f * offsetTimePerStep_, 1.3f * offsetTimePerStep_);
        const int32_t id = WaveSteps::DrawStepMonster(monsters);
        const int32_t count = base + random.Range(-spread, spread + 1);
        std::vector<MonsterForSpawn> step(static_cast<size_t>(count), {id, level, i, 0});
        // Fills in the step's offsets, still 0 until here, and returns the start of the next step.
        start = WaveSteps::PlaceStep(step, start, window);
        list.insert(list.end(), step.begin(), step.end());
    }
    return list;
}

}  // namespace ramparion
