#pragma once
// What a wave generator offers: the spawn list of one wave.
#include <cstdint>
#include <vector>

#include "battle/waves/MonsterForSpawn.h"

namespace ramparion {

class IWaveGenerator {
  public:
    virtual ~IWaveGenerator() = default;
    virtual std::vector<MonsterForSpawn> GenerateWave(int32_t waveNumber) = 0;
};

}  // namespace ramparion
