#pragma once
// The storage building: capacity level, the gold kept and when it was saved.
#include <cstdint>
#include <string>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"
#include "engine/core/DateTimeOffset.h"

namespace ramparion::DiskData {

class StorageBuilding : public DbObject {
  public:
    std::string Id = ObjectId::Generate();
    int32_t CapacityLevel = 0;
    engine::DateTimeOffset TimeSaveResourceUTC;
    int64_t GoldAmount = 0;

    static const TableDescriptor<StorageBuilding>& Descriptor();
};

}  // namespace ramparion::DiskData
