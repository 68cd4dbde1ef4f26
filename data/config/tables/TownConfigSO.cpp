/*
 * Lists the three JSON keys of a town setting row and the string member each one fills, in a list
 * built once and shared.
 */
#include "data/config/tables/TownConfigSO.h"

namespace ramparion {

const std::vector<RowField<TownConfigSORow>>& TownConfigSORow::Fields() {
    static const std::vector<RowField<TownConfigSORow>> fields = {
        Field("Name", &TownConfigSORow::Name),
        Field("Desc", &TownConfigSORow::Desc),
        Field("Value", &TownConfigSORow::Value),
    };
    return fields;
}

}  // namespace ramparion
