/*
 * Binds the storage upgrade price columns to row members; the gold price remains a formula string.
 */
#include "data/config/tables/StorageLevelUpSO.h"

namespace ramparion {

const std::vector<RowField<StorageLevelUpSORow>>& StorageLevelUpSORow::Fields() {
    // One list serves all callers.
    static const std::vector<RowField<StorageLevelUpSORow>> fields = {
        Field("MinLevel", &StorageLevelUpSORow::MinLevel),
        Field("MaxLevel", &StorageLevelUpSORow::MaxLevel),
        Field("Gold", &StorageLevelUpSORow::Gold),
    };
    return fields;
}

}  // namespace ramparion
