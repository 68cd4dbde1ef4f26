/*
 * Chooses a generator by switch value and wave number, runs it once and passes its list on unless
 * it is empty.
 */
#include "battle/waves/WaveGenerator.h"

#include <stdexcept>
#include <string>

#include "battle/waves/ColonyGenerator.h"
#include "battle/waves/WaveGeneratorInfinity.h"
#include "battle/waves/WaveGeneratorInfinity0.h"
#include "battle/waves/WaveGeneratorLimit.h"
#include "battle/waves/WaveGeneratorLimit0.h"
#include "data/config/GameConfig.h"

namespace ramparion {

std::vector<MonsterForSpawn> WaveGenerator::GenerateWave(int32_t waveNumber) {
    // A value given to the constructor wins over the configuration, which is then not read.
    const int32_t ab = abWaveGenerator_
                           ? *abWaveGenerator_
                           : GameConfig::Instance().GetIntValue(GameConfigKey::AB_WaveGenerator);
    std::vector<MonsterForSpawn> list;
    // Any value but 0 selects the first pair; within a pair, wave 10 still goes to the limited
    // generator and wave 11 to the endless one.
    if (ab != 0) {
        list = waveNumber <= LAST_LIMITED_WAVE ? WaveGeneratorLimit().GenerateWave(waveNumber)
                                               : WaveGeneratorInfinity().GenerateWave(waveNumber);
    } else {
        list = waveNumber <= LAST_LIMITED_WAVE ? WaveGeneratorLimit0().GenerateWave(waveNumber)
                                               : WaveGeneratorInfinity0().GenerateWave(waveNumber);
    }
    // Can happen with a bad table row: WaveGeneratorInfinity returns an empty list when TotalSteps
    // is not positive.
    if (list.empty())
        throw std::runtime_error("wave " + std::to_string(waveNumber) +
                                 " has no monster to spawn; check the wave tables");
    return list;
}

std::vector<MonsterForSpawn> WaveGenerator::GenerateColony(int32_t colonyId) {
    std::vector<MonsterForSpawn> list = ColonyGenerator().GenerateColony(colonyId);
    if (list.empty())
        throw std::runtime_error("colony " + std::to_string(colonyId) + " has no monster to spawn");
    return list;
}

}  // namespace ramparion
