/*
 * Describes how a wheel slot row is filled; the resource goes through a converter while the other
 * columns bind straight to their members.
 */
#include "data/config/tables/LuckyWheelSlotSO.h"

#include "data/config/converters/ResourceIdConverter.h"

namespace ramparion {

const std::vector<RowField<LuckyWheelSlotSORow>>& LuckyWheelSlotSORow::Fields() {
    // The column is called Resource although the member is ResourceId.
    static const std::vector<RowField<LuckyWheelSlotSORow>> fields = {
        Field("Slot", &LuckyWheelSlotSORow::Slot),
        Field("Resource", &LuckyWheelSlotSORow::ResourceId, &ResourceIdConverter::ReadJson),
        Field("AmountMin", &LuckyWheelSlotSORow::AmountMin),
        Field("AmountMax", &LuckyWheelSlotSORow::AmountMax),
        Field("MultiFactor", &LuckyWheelSlotSORow::MultiFactor),
    };
    return fields;
}

}  // namespace ramparion
