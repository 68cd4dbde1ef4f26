/*
 * Rewrites the whole wave cache in one Update call: both tables are emptied, then the input waves
 * are added with their spawn units. An empty input leaves the cache empty.
 */
#include "data/storage/dao/MonsterWaveDAO.h"

namespace ramparion::DiskData {

void MonsterWaveDAO::SaveWave(const std::vector<GameData::MonsterWave>& input) {
    Update([&] {
        DbInstance.RemoveAll<MonsterWave>();
        DbInstance.RemoveAll<MonsterWaveSpawnUnit>();
        for (const auto& wave : input) {
            auto row = std::make_shared<MonsterWave>();
            row->Wave = wave.Wave;
            for (const auto& unit : wave.SpawnUnits) {
                auto stored = std::make_shared<MonsterWaveSpawnUnit>();
                stored->Level = unit.Level;
                stored->MonsterId = unit.MonsterId;
                stored->OffsetTime = unit.OffsetTime;
                row->SpawnUnits.push_back(stored);
            }
            // Only the wave is passed to Add; its units go in through SpawnUnits.
            DbInstance.Add(row);
        }
    });
}

}  // namespace ramparion::DiskData
