#pragma once
// Built-in endless waves (above 10): monster count, pace and steps grow by bands of waves, and
// every fifth wave ends with a boss.
#include <cstdint>
#include <vector>

#include "battle/waves/MonsterForSpawn.h"

namespace ramparion {

class WaveGeneratorInfinity0 {
  public:
    static constexpr int32_t FIRST_NORMAL_MONSTER_ID = 1;
    static constexpr int32_t FIRST_BOSS_MONSTER_ID = 16;
    static constexpr int32_t COLONY_WALL_ID = 21;

    struct MonsterWithStep {
        int32_t MonsterId = 0;
        int32_t TotalStep = 0;
    };

    struct Band {
        int32_t NumMonsterIds = 0;
        int32_t TotalMonsters = 0;
        float SecondsPerStep = 0;
        int32_t TotalSteps = 0;
    };

    // Throws std::invalid_argument "wave number {n} is not legal" below 10.
    std::vector<MonsterForSpawn> GenerateWave(int32_t waveNumber);

    static Band BandOf(int32_t waveNumber);
    // The boss level of a boss wave: from the table up to 145, the wave number after.
    static int32_t BossLevel(int32_t waveNumber);
};

}  // namespace ramparion
