/*
 * Lists the columns of a gold mine production row, tying each column name to the member that holds
 * it.
 */
#include "data/config/tables/GoldMineCollectSO.h"

namespace ramparion {

const std::vector<RowField<GoldMineCollectSORow>>& GoldMineCollectSORow::Fields() {
    // Built on the first call, then shared by later ones.
    static const std::vector<RowField<GoldMineCollectSORow>> fields = {
        Field("MinLevel", &GoldMineCollectSORow::MinLevel),
        Field("MaxLevel", &GoldMineCollectSORow::MaxLevel),
        Field("Value", &GoldMineCollectSORow::Value),
    };
    return fields;
}

}  // namespace ramparion
