/*
 * Builds waves 1 to 10 from a fixed table of steps, leaving only the timing and the boss id to
 * chance. StepsOf checks the wave number before anything is drawn, then PlaceStep chains the
 * steps, each starting at the last offset of the one before. A boss wave gets one more entry at
 * the end.
 */
#include "battle/waves/WaveGeneratorLimit0.h"

#include <array>
#include <stdexcept>
#include <string>

#include "battle/waves/WaveGenerator.h"
#include "battle/waves/WaveSteps.h"
#include "engine/core/Random.h"

namespace ramparion {
namespace {

constexpr int32_t kBossLevel = 2;
constexpr int32_t kFirstBoss = 16;
constexpr int32_t kColonyWall = 21;

// Entry 0 is wave 1. Each triple is monster id, count and seconds for the step, where 0 seconds
// asks for a drawn window.
const std::array<std::vector<WaveGeneratorLimit0::MonsterWithStep>, 10> kWaves = {{
    {{1, 5, 10}},
    {{1, 5, 8}, {2, 5, 8}},
    {{1, 7, 10}, {2, 7, 10}},
    {{6, 7, 10}, {2, 7, 10}, {3, 7, 10}},
    {{1, 12, 0}, {2, 12, 0}, {7, 5, 5}},
    {{6, 12, 0}, {2, 12, 0}, {7, 5, 5}},
    {{1, 14, 0}, {2, 14, 0}, {7, 5, 5}},
    {{6, 14, 0}, {2, 14, 0}, {7, 5, 5}},
    {{6, 16, 0}, {2, 16, 0}, {7, 10, 10}},
    {{6, 16, 0}, {2, 16, 0}, {7, 10, 10}},
}};

}  // namespace

const std::vector<WaveGeneratorLimit0::MonsterWithStep>& WaveGeneratorLimit0::StepsOf(
    int32_t waveNumber) {
    if (waveNumber < 1 || waveNumber > static_cast<int32_t>(kWaves.size()))
        throw std::invalid_argument("wave number " + std::to_string(waveNumber) + " is not legal");
    return kWaves[static_cast<size_t>(waveNumber - 1)];
}

std::vector<MonsterForSpawn> WaveGeneratorLimit0::GenerateWave(int32_t waveNumber) {
    const auto& steps = StepsOf(waveNumber);
    auto& random = engine::Random::Default();
    std::vector<MonsterForSpawn> list;
    float start = 0;
    // Normal steps count from 1; the boss entry carries step 0.
    int32_t stepNumber = 0;
    for (const MonsterWithStep& row : steps) {
        ++stepNumber;
        // A row with 0 seconds gets a window of 27 to 33 s, while one with 5 gets exactly 5 s.
        const float window = row.TimePerStep > 0
                                 ? static_cast<float>(row.TimePerStep)
                                 : random.Range(0.9f * DEFAULT_OFFSET_TIME_PER_STEP,
                                                1.1f * DEFAULT_OFFSET_TIME_PER_STEP);
        std::vector<MonsterForSpawn> step(static_cast<size_t>(row.TotalMonsters),
                                          {row.MonsterId, waveNumber, stepNumber, 0});
        start = WaveSteps::PlaceStep(step, start, window);
        list.insert(list.end(), step.begin(), step.end());
    }
    if (waveNumber % WaveGenerator::NUM_WAVE_TO_BOSS == 0 && !list.empty()) {
        const int32_t boss = random.Range(kFirstBoss, kColonyWall);
        // The boss shares the last monster's offset and has a fixed level: wave 5 gives 12 + 12 +
        // 5 monsters of level 5, then a boss of level 2.
        list.push_back({boss, kBossLevel, 0, list.back().OffsetTime});
    }
    return list;
}

}  // namespace ramparion
