/*
 * Mirrors the stored waves in a vector that is replaced on load and saved as a whole after each
 * generation. Generation also prunes old waves, measured against the wave in GD_Player, so the
 * player has to be loaded before it runs.
 */
#include "state/GD_MonsterWave.h"

#include <algorithm>

#include "battle/waves/WaveGenerator.h"
#include "data/storage/dao/MonsterWaveDAO.h"
#include "state/GD_Player.h"
#include "state/SpawnUnits.h"

namespace ramparion {

void GD_MonsterWave::LoadFromDb() {
    std::vector<std::shared_ptr<DiskData::MonsterWave>> stored;
    {
        DiskData::MonsterWaveDAO dao;
        stored = dao.GetAll();
    }
    std::vector<GameData::MonsterWave> waves;
    waves.reserve(stored.size());
    for (const auto& row : stored)
        waves.push_back({row->Wave, SpawnUnits::FromStored(row->SpawnUnits)});
    MonsterWaves = std::move(waves);
}

void GD_MonsterWave::GenerateWave(int32_t waveNumber) {
    // Generated before the cache is touched, so a throwing generator leaves the old list in place.
    GameData::MonsterWave wave{waveNumber,
                               SpawnUnits::FromGenerated(WaveGenerator().GenerateWave(waveNumber))};
    std::erase_if(MonsterWaves, [&](const auto& w) { return w.Wave == waveNumber; });
    MonsterWaves.push_back(std::move(wave));
    // The previous wave stays replayable; older ones go.
    const int32_t oldestKept = GD_Player::Instance().CurrentWave - 1;
    // With CurrentWave 12, waves from 11 up stay and 10 and below go. This covers the wave just
    // added too: generating wave 5 then leaves no entry for it.
    std::erase_if(MonsterWaves, [&](const auto& w) { return w.Wave < oldestKept; });
    DiskData::MonsterWaveDAO dao;
    dao.SaveWave(MonsterWaves);
}

const GameData::MonsterWave* GD_MonsterWave::FindWave(int32_t waveNumber) const {
    auto it = std::find_if(MonsterWaves.begin(), MonsterWaves.end(),
                           [&](const auto& w) { return w.Wave == waveNumber; });
    // Valid only until the vector next changes, through a load or a generation.
    return it == MonsterWaves.end() ? nullptr : &*it;
}

}  // namespace ramparion
