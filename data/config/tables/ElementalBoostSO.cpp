/*
 * Maps the fields of an element boost to the row members.
 */
#include "data/config/tables/ElementalBoostSO.h"

namespace ramparion {

// Built on the first call; the static list outlives every caller that keeps the reference.
const std::vector<RowField<ElementalBoostSORow>>& ElementalBoostSORow::Fields() {
    static const std::vector<RowField<ElementalBoostSORow>> fields = {
        Field("EntityCount", &ElementalBoostSORow::EntityCount),
        Field("Elemental", &ElementalBoostSORow::Elemental),
        Field("Name", &ElementalBoostSORow::Name),
        Field("Desc", &ElementalBoostSORow::Desc),
        Field("Value", &ElementalBoostSORow::Value),
    };
    return fields;
}

}  // namespace ramparion
