#pragma once
// Table-driven waves 1 to 10: each row of the hand-made wave table is one step of its wave.
#include <cstdint>
#include <vector>

#include "battle/waves/MonsterForSpawn.h"

namespace ramparion {

class MonsterWaveLimitSO;

class WaveGeneratorLimit {
  public:
    struct MonsterWithStep {
        int32_t MonsterId = 0;
        int32_t Level = 0;
        int32_t Step = 0;
        int32_t TotalMonsters = 0;
        float TimePerStep = 0;
    };

    // Reads the configuration manager's table.
    WaveGeneratorLimit();
    explicit WaveGeneratorLimit(const MonsterWaveLimitSO& table) : table_(&table) {}

    // A wave without rows gives an empty list.
    std::vector<MonsterForSpawn> GenerateWave(int32_t waveNumber);

    // Rounds the offsets to hundredths and keeps each gap within [0.5, 2] s from
    // firstOffsetTime on; the list comes back sorted. Needs two monsters or more.
    static std::vector<MonsterForSpawn> CalculateOffsetTime(std::vector<MonsterForSpawn> list,
                                                            float firstOffsetTime);

  private:
    const MonsterWaveLimitSO* table_;
};

}  // namespace ramparion
