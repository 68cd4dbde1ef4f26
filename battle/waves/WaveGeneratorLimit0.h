#pragma once
// Built-in waves 1 to 10: fixed steps per wave, with a boss closing waves 5 and 10.
#include <cstdint>
#include <vector>

#include "battle/waves/MonsterForSpawn.h"

namespace ramparion {

class WaveGeneratorLimit0 {
  public:
    static constexpr float DEFAULT_OFFSET_TIME_PER_STEP = 30;

    struct MonsterWithStep {
        int32_t MonsterId = 0;
        int32_t TotalMonsters = 0;
        // Seconds; 0 or less draws a window around the default.
        int32_t TimePerStep = 0;
    };

    // Throws std::invalid_argument "wave number {n} is not legal" outside 1-10.
    std::vector<MonsterForSpawn> GenerateWave(int32_t waveNumber);

    static const std::vector<MonsterWithStep>& StepsOf(int32_t waveNumber);
};

}  // namespace ramparion
