/*
 * Binds the columns of the gold mine price table to row members; the price stays formula text
 * here.
 */
#include "data/config/tables/GoldMineLevelUpSO.h"

namespace ramparion {

const std::vector<RowField<GoldMineLevelUpSORow>>& GoldMineLevelUpSORow::Fields() {
    // Built once; callers get a reference to this one list.
    static const std::vector<RowField<GoldMineLevelUpSORow>> fields = {
        Field("MinLevel", &GoldMineLevelUpSORow::MinLevel),
        Field("MaxLevel", &GoldMineLevelUpSORow::MaxLevel),
        Field("Gold", &GoldMineLevelUpSORow::Gold),
    };
    return fields;
}

}  // namespace ramparion
