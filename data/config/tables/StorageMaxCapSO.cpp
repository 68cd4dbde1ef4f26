/*
 * Binds the storage capacity columns to row members, with the capacity held as formula text.
 */
#include "data/config/tables/StorageMaxCapSO.h"

namespace ramparion {

const std::vector<RowField<StorageMaxCapSORow>>& StorageMaxCapSORow::Fields() {
    // Initialized once, on the first call.
    static const std::vector<RowField<StorageMaxCapSORow>> fields = {
        Field("MinLevel", &StorageMaxCapSORow::MinLevel),
        Field("MaxLevel", &StorageMaxCapSORow::MaxLevel),
        Field("MaxCap", &StorageMaxCapSORow::MaxCap),
    };
    return fields;
}

}  // namespace ramparion
