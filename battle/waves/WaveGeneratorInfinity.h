#pragma once
// Table-driven endless waves (above 10): the endless wave table's row for the wave gives the
// monster pool, bosses, size and pace.
#include <cstdint>
#include <vector>

#include "battle/waves/MonsterForSpawn.h"

namespace ramparion {

class MonsterWaveInfinitySO;

class WaveGeneratorInfinity {
  public:
    static constexpr int32_t FIRST_NORMAL_MONSTER_ID = 1;
    static constexpr int32_t FIRST_BOSS_MONSTER_ID = 16;
    static constexpr int32_t COLONY_WALL_ID = 21;

    struct MonsterWithStep {
        int32_t MonsterId = 0;
        int32_t TotalStep = 0;
    };

    // Reads the configuration manager's table.
    WaveGeneratorInfinity();
    explicit WaveGeneratorInfinity(const MonsterWaveInfinitySO& table) : table_(&table) {}

    // Throws std::out_of_range "Sequence contains no matching element" when no row holds the
    // wave.
    std::vector<MonsterForSpawn> GenerateWave(int32_t waveNumber);

  private:
    const MonsterWaveInfinitySO* table_;
};

}  // namespace ramparion
