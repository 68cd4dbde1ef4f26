#pragma once
// One slot of the lucky wheel and its reward.
#include <cstdint>

#include "data/storage/DbObject.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class LuckyWheelSlot : public DbObject {
  public:
    int32_t Slot = 0;
    int32_t ResourceId = 0;
    int64_t ResourceAmount = 0;
    int32_t MultiFactor = 0;

    static const TableDescriptor<LuckyWheelSlot>& Descriptor();
};

}  // namespace ramparion::DiskData
