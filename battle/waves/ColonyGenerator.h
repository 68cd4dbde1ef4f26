#pragma once
// Spawn lists of the world-map colonies: size and monster variety grow with the colony id, and
// every monster of a colony has the same level.
#include <cstdint>
#include <vector>

#include "battle/waves/MonsterForSpawn.h"

namespace ramparion {

class ColonyGenerator {
  public:
    static constexpr float DEFAULT_OFFSET_TIME_PER_STEP = 5;
    static constexpr int32_t LEVEL_MULTI_FACTOR = 12;

    struct MonsterWithStep {
        int32_t MonsterId = 0;
        int32_t TotalStep = 0;
    };

    struct Band {
        int32_t NumMonsterIds = 0;
        int32_t TotalMonsters = 0;
        int32_t TotalSteps = 0;
    };

    explicit ColonyGenerator(float offsetTimePerStep = DEFAULT_OFFSET_TIME_PER_STEP)
        : offsetTimePerStep_(offsetTimePerStep) {}

    // Throws std::invalid_argument "colonyId {n} is not legal" for ids below 1.
    std::vector<MonsterForSpawn> GenerateColony(int32_t colonyId);

    static Band BandOf(int32_t colonyId);
    static int32_t GetLevelSpawnUnitByColonyId(int32_t colonyId) {
        return colonyId * LEVEL_MULTI_FACTOR;
    }

  private:
    float offsetTimePerStep_;
};

}  // namespace ramparion
