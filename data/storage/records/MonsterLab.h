#pragma once
// Kills counted for one monster (a Define::Monster id) and the weak point applied to it.
#include <cstdint>

#include "data/storage/DbObject.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class MonsterLab : public DbObject {
  public:
    int32_t MonsterId = 0;
    int64_t NumOfKills = 0;
    int32_t WeakPoint = 0;

    static const TableDescriptor<MonsterLab>& Descriptor();
};

}  // namespace ramparion::DiskData
