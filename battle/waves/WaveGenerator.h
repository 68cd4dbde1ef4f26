#pragma once
// Entry point of spawn-list generation: picks the wave generator pair the remote
// "AB_WaveGenerator" switch asks for, and builds colony lists. Refuses a list without monsters,
// since a battle with no monster could never end.
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/waves/MonsterForSpawn.h"

namespace ramparion {

class WaveGenerator {
  public:
    static constexpr int32_t NUM_WAVE_TO_BOSS = 5;
    // Waves up to this one use the limited generators.
    static constexpr int32_t LAST_LIMITED_WAVE = 10;

    // Reads "AB_WaveGenerator" from the game configuration at each generation.
    WaveGenerator() = default;
    // A fixed switch value, for tools and tests.
    explicit WaveGenerator(int32_t abWaveGenerator) : abWaveGenerator_(abWaveGenerator) {}

    // Throws what the chosen generator throws, or std::runtime_error when it makes no monster.
    std::vector<MonsterForSpawn> GenerateWave(int32_t waveNumber);
    std::vector<MonsterForSpawn> GenerateColony(int32_t colonyId);

  private:
    std::optional<int32_t> abWaveGenerator_;
};

}  // namespace ramparion
