#pragma once
// The cached spawn list of one wave.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/storage/DbObject.h"
#include "data/storage/TableDescriptor.h"
#include "data/storage/records/MonsterWaveSpawnUnit.h"

namespace ramparion::DiskData {

class MonsterWave : public DbObject {
  public:
    int32_t Wave = 0;
    std::vector<std::shared_ptr<MonsterWaveSpawnUnit>> SpawnUnits;

    static const TableDescriptor<MonsterWave>& Descriptor();
};

}  // namespace ramparion::DiskData
