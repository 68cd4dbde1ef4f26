#pragma once
// Writes of the cached spawn lists of waves.
#include <vector>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/MonsterWave.h"
#include "state/records/MonsterWave.h"

namespace ramparion::DiskData {

class MonsterWaveDAO : public BaseDAO<MonsterWave> {
  public:
    MonsterWaveDAO() = default;
    explicit MonsterWaveDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    // Replaces every cached wave by the input, in order; two entries of one wave number raise
    // DuplicateKeyError and keep the lists saved before.
    void SaveWave(const std::vector<GameData::MonsterWave>& input);
};

}  // namespace ramparion::DiskData
