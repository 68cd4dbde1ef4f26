/*
 * Turns a wave number into a timed spawn list by way of a band: the band sets how many monster
 * ids, steps and monsters the wave gets, and WaveSteps draws the ids, shares the steps out and
 * places each step in time. Each step starts at the last offset of the one before, so the list
 * comes out in time order. A boss, when due, is appended last.
 */
#include "battle/waves/WaveGeneratorInfinity0.h"

#include <stdexcept>
#include <string>

#include "battle/waves/WaveGenerator.h"
#include "battle/waves/WaveSteps.h"
#include "engine/core/Random.h"

namespace ramparion {
namespace {

constexpr int32_t kLastNormalMonsterId = 15;

struct BandRow {
    int32_t toWave;
    WaveGeneratorInfinity0::Band band;
};

// Rows must stay in ascending toWave order, since BandOf takes the first row whose inclusive bound
// fits: wave 30 gets the first row, wave 31 the second. TotalSteps may not drop below
// NumMonsterIds, or GetListStep throws.
constexpr BandRow kBands[] = {
    {30, {4, 80, 30, 4}},    {60, {4, 100, 29, 5}},   {80, {5, 180, 28, 9}},
    {100, {6, 200, 27, 10}}, {200, {6, 240, 26, 12}}, {300, {7, 294, 25, 14}},
    {800, {7, 440, 24, 20}},
};
constexpr WaveGeneratorInfinity0::Band kLastBand = {8, 528, 23, 22};

// Levels of the boss waves 15, 20, ... 145.
constexpr int32_t kBossLevels[] = {3,  5,  5,  10, 10, 15, 15,  20,  25,  30,  35,  40,  45, 50,
                                   55, 60, 70, 75, 85, 90, 100, 105, 115, 120, 130, 135, 145};

}  // namespace

WaveGeneratorInfinity0::Band WaveGeneratorInfinity0::BandOf(int32_t waveNumber) {
    if (waveNumber < 10)
        throw std::invalid_argument("wave number " + std::to_string(waveNumber) + " is not legal");
    for (const BandRow& row : kBands)
        if (waveNumber <= row.toWave) return row.band;
    return kLastBand;
}

int32_t WaveGeneratorInfinity0::BossLevel(int32_t waveNumber) {
    // Wave 15 maps to index 0 and wave 145 to 26, the last entry. Wave 10 gives -1 and so falls
    // through to its own number as level.
    const int32_t index = waveNumber / 5 - 3;
    if (waveNumber % 5 == 0 && index >= 0 && index < static_cast<int32_t>(std::size(kBossLevels)))
        return kBossLevels[index];
    return waveNumber;
}

std::vector<MonsterForSpawn> WaveGeneratorInfinity0::GenerateWave(int32_t waveNumber) {
    const Band band = BandOf(waveNumber);
    auto& random = engine::Random::Default();
    const std::vector<int32_t> ids = WaveSteps::RandomMonsterIds(
        FIRST_NORMAL_MONSTER_ID, kLastNormalMonsterId, band.NumMonsterIds);
    auto monsters = WaveSteps::GetMonsterWithStep(
        ids, WaveSteps::GetListStep(band.NumMonsterIds, band.TotalSteps));

    // TotalMonsters is a target, not an exact count: for wave 20, 80 / 4 gives a base of 20 and a
    // spread of 4, so each step holds 16 to 24 monsters.
    const int32_t base = band.TotalMonsters / band.TotalSteps;
    const int32_t spread = static_cast<int32_t>(base * 0.2);
    std::vector<MonsterForSpawn> list;
    float start = 0;
    for (int32_t i = 1; i <= band.TotalSteps; ++i) {
        const float window = random.Range(0.9f * band.SecondsPerStep, 1.1f * band.SecondsPerStep);
        // The shares add up to TotalSteps, so the last pass uses up the last share and the draw
        // never finds the list empty.
        const int32_t id = WaveSteps::DrawStepMonster(monsters);
        const int32_t count = base + random.Range(-spread, spread + 1);
        std::vector<MonsterForSpawn> step(static_cast<size_t>(count), {id, waveNumber, i, 0});
        start = WaveSteps::PlaceStep(step, start, window);
        list.insert(list.end(), step.begin(), step.end());
    }
    if (waveNumber >= 10 && waveNumber % WaveGenerator::NUM_WAVE_TO_BOSS == 0 && !list.empty()) {
        // The upper bound is exclusive, which keeps COLONY_WALL_ID out: ids 16 to 20 can come.
        const int32_t boss = random.Range(FIRST_BOSS_MONSTER_ID, COLONY_WALL_ID);
        list.push_back({boss, BossLevel(waveNumber), 0, list.back().OffsetTime});
    }
    return list;
}

}  // namespace ramparion
