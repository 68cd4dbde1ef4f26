/*
 * Maps the level band and price formula of a castle upgrade to the row members.
 */
#include "data/config/tables/CastleLevelUpSO.h"

namespace ramparion {

// Built once, on the first call, then shared.
const std::vector<RowField<CastleLevelUpSORow>>& CastleLevelUpSORow::Fields() {
    static const std::vector<RowField<CastleLevelUpSORow>> fields = {
        Field("MinLevel", &CastleLevelUpSORow::MinLevel),
        Field("MaxLevel", &CastleLevelUpSORow::MaxLevel),
        Field("Gold", &CastleLevelUpSORow::Gold),
    };
    return fields;
}

}  // namespace ramparion
