/*
 * Builds a wave from the rows of the limit table that carry its number, in table order. Each row
 * becomes one step whose offsets are drawn, smoothed and then chained, the next step starting
 * where this one's last monster stands. The generator keeps only a pointer, so the table must
 * outlive it.
 */
#include "battle/waves/WaveGeneratorLimit.h"

#include "battle/waves/WaveSteps.h"
#include "data/config/DatabaseConfigManager.h"

namespace ramparion {
namespace {

// A lone monster comes a second after its step opens.
constexpr float kSingleMonsterDelay = 1;

}  // namespace

WaveGeneratorLimit::WaveGeneratorLimit()
    : table_(&DatabaseConfigManager::Instance().MonsterWaveLimitSO) {}

std::vector<MonsterForSpawn> WaveGeneratorLimit::CalculateOffsetTime(
    std::vector<MonsterForSpawn> list, float firstOffsetTime) {
    return WaveSteps::CalculateOffsetTime(std::move(list), firstOffsetTime);
}

std::vector<MonsterForSpawn> WaveGeneratorLimit::GenerateWave(int32_t waveNumber) {
    std::vector<MonsterWithStep> steps;
    for (const auto& row : table_->Rows()) {
        if (row.WaveNumber != waveNumber) continue;
        // A level of -1 in the table stands for the wave number itself.
        steps.push_back({row.MonsterId, row.Level == -1 ? waveNumber : row.Level, row.Step,
                         row.TotalMonster, row.TimePerStep});
    }

    std::vector<MonsterForSpawn> list;
    float start = 0;
    for (const MonsterWithStep& row : steps) {
        // An empty step would leave front() and back() without an element, and a negative count
        // would turn into a huge size_t.
        if (row.TotalMonsters <= 0) continue;
        std::vector<MonsterForSpawn> step(static_cast<size_t>(row.TotalMonsters),
                                          {row.MonsterId, row.Level, row.Step, 0});
        WaveSteps::DrawOffsets(step, start, row.TimePerStep);
        if (step.size() > 1) {
            // Smoothing decides the real length of the step: 12 monsters have 11 gaps of 0.5 to 2
            // s and so span 5.5 to 22 s, whatever TimePerStep says.
            step = CalculateOffsetTime(std::move(step), start);
        } else {
            step.front().OffsetTime = start + kSingleMonsterDelay;
        }
        start = step.back().OffsetTime;
        list.insert(list.end(), step.begin(), step.end());
    }
    return list;
}

}  // namespace ramparion
