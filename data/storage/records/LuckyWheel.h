#pragma once
// The lucky wheel: the date its quota belongs to, spins left and its slots.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"
#include "data/storage/records/LuckyWheelSlot.h"
#include "engine/core/DateTimeOffset.h"

namespace ramparion::DiskData {

class LuckyWheel : public DbObject {
  public:
    std::string Id = ObjectId::Generate();
    engine::DateTimeOffset DateInQuota;
    int32_t RemainedQuota = 0;
    std::vector<std::shared_ptr<LuckyWheelSlot>> Slots;

    static const TableDescriptor<LuckyWheel>& Descriptor();
};

}  // namespace ramparion::DiskData
