/*
 * Turns one table row into a timed list: it draws the wave's monster kinds, shares the steps among
 * them, then gives each step a kind, a count and offsets that follow on from the step before.
 * Every fifth wave may end with a boss.
 */
#include "battle/waves/WaveGeneratorInfinity.h"

#include <stdexcept>

#include "battle/waves/WaveGenerator.h"
#include "battle/waves/WaveSteps.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/core/Random.h"

namespace ramparion {
namespace {

constexpr float kSingleMonsterDelay = 1;

std::vector<int32_t> ToIds(const std::vector<Define::Monster>& monsters) {
    std::vector<int32_t> ids;
    ids.reserve(monsters.size());
    for (const Define::Monster m : monsters) ids.push_back(static_cast<int32_t>(m));
    return ids;
}

}  // namespace

WaveGeneratorInfinity::WaveGeneratorInfinity()
    : table_(&DatabaseConfigManager::Instance().MonsterWaveInfinitySO) {}

std::vector<MonsterForSpawn> WaveGeneratorInfinity::GenerateWave(int32_t waveNumber) {
    const auto* row = table_->FindByWave(waveNumber);
    if (!row) throw std::out_of_range("Sequence contains no matching element");
    auto& random = engine::Random::Default();

    const std::vector<int32_t> ids =
        WaveSteps::RandomMonsterIds(ToIds(row->MonsterIds), row->NumMonsterIds);
    std::vector<MonsterForSpawn> list;
    // Also keeps the division by TotalSteps below from dividing by zero.
    if (row->TotalSteps <= 0) return list;
    auto monsters = WaveSteps::GetMonsterWithStep(
        ids, WaveSteps::GetListStep(static_cast<int32_t>(ids.size()), row->TotalSteps));

    // 50 monsters in 4 steps give base 12, low 10 and high 14; the + 1 is there because the upper
    // end is exclusive.
    const int32_t base = row->TotalMonsters / row->TotalSteps;
    const int32_t low = static_cast<int32_t>(base * 0.9);
    const int32_t high = static_cast<int32_t>(base * 1.1) + 1;
    float start = 0;
    for (int32_t i = 1; i <= row->TotalSteps; ++i) {
        const int32_t id = WaveSteps::DrawStepMonster(monsters);
        const int32_t count = random.Range(low, high);
        // The window grows with the count, so larger steps take longer.
        const float window = random.Range(row->TimePerStepMultiplierFrom * count,
                                          row->TimePerStepMultiplierTo * count);
        // A base of 0, with fewer monsters than steps, gives empty steps; front() and back() below
        // need at least one unit.
        if (count <= 0) continue;
        std::vector<MonsterForSpawn> step(static_cast<size_t>(count), {id, waveNumber, i, 0});
        WaveSteps::DrawOffsets(step, start, window);
        if (step.size() > 1) {
            step = WaveSteps::CalculateOffsetTime(std::move(step), start);
        } else {
            // A lone monster's drawn offset is replaced by a fixed delay after the previous step.
            step.front().OffsetTime = start + kSingleMonsterDelay;
        }
        start = step.back().OffsetTime;
        list.insert(list.end(), step.begin(), step.end());
    }
    // The boss shares the last monster's offset and carries step 0; a row without BossIds gets
    // none, even on wave 15.
    if (waveNumber % WaveGenerator::NUM_WAVE_TO_BOSS == 0 && !list.empty() &&
        !row->BossIds.empty()) {
        const int32_t boss = WaveSteps::RandomMonsterIds(ToIds(row->BossIds), 1).front();
        list.push_back({boss, waveNumber, 0, list.back().OffsetTime});
    }
    return list;
}

}  // namespace ramparion
