#pragma once
// One monster of a wave's spawn list and the second it enters.
#include <cstdint>
#include <string>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class MonsterWaveSpawnUnit : public DbObject {
  public:
    std::string Id = ObjectId::Generate();
    int32_t MonsterId = 0;
    int32_t Level = 0;
    float OffsetTime = 0;

    static const TableDescriptor<MonsterWaveSpawnUnit>& Descriptor();
};

}  // namespace ramparion::DiskData
