#pragma once
// The cached spawn lists of the waves the player may play: generated once per wave and kept in
// the database, so a restarted battle or app brings the same monsters at the same times.
#include <cstdint>
#include <vector>

#include "state/BaseGD_LocalData.h"
#include "state/records/MonsterWave.h"

namespace ramparion {

class GD_MonsterWave : public BaseGD_LocalData<GD_MonsterWave> {
    friend Singleton<GD_MonsterWave>;

  public:
    // At most one entry per wave number, in stored order.
    std::vector<GameData::MonsterWave> MonsterWaves;

    void LoadFromDb() override;
    // Replaces the wave's cached list by a new one, drops waves below the player's current wave
    // minus one, and saves the whole cache. A failing generation or write propagates; the
    // in-memory cache has then already changed while the table keeps its previous content.
    void GenerateWave(int32_t waveNumber);
    // Null when the wave has no cached list.
    const GameData::MonsterWave* FindWave(int32_t waveNumber) const;

  private:
    GD_MonsterWave() = default;
};

}  // namespace ramparion
