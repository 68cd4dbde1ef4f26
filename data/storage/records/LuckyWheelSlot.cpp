/*
 * Maps one wheel slot to its table. The slot number itself is the key, with no generated id, so
 * two slots with the same number cannot both be kept as separate records.
 */
#include "data/storage/records/LuckyWheelSlot.h"

namespace ramparion::DiskData {

const TableDescriptor<LuckyWheelSlot>& LuckyWheelSlot::Descriptor() {
    static const TableDescriptor<LuckyWheelSlot> descriptor(
        "lucky_wheel_slot", "LuckyWheelSlot", "slot",
        {Column("Slot", "slot", &LuckyWheelSlot::Slot),
         Column("ResourceId", "resource_id", &LuckyWheelSlot::ResourceId),
         Column("ResourceAmount", "resource_amount", &LuckyWheelSlot::ResourceAmount),
         Column("MultiFactor", "multi_factor", &LuckyWheelSlot::MultiFactor)});
    return descriptor;
}

}  // namespace ramparion::DiskData
