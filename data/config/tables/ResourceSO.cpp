/*
 * Connects the resource columns to row members; the row derives nothing, so Image keeps the text
 * it was read with.
 */
#include "data/config/tables/ResourceSO.h"

namespace ramparion {

const std::vector<RowField<ResourceSORow>>& ResourceSORow::Fields() {
    // Built on the first call and returned by reference afterwards.
    static const std::vector<RowField<ResourceSORow>> fields = {
        Field("Id", &ResourceSORow::Id),
        Field("Name", &ResourceSORow::Name),
        Field("Desc", &ResourceSORow::Desc),
        Field("Image", &ResourceSORow::Image),
        Field("InventoryCapacity", &ResourceSORow::InventoryCapacity),
        Field("InventoryDisplay", &ResourceSORow::InventoryDisplay),
    };
    return fields;
}

}  // namespace ramparion
