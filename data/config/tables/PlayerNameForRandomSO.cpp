/*
 * Defines the single column that a row of random player names is read from.
 */
#include "data/config/tables/PlayerNameForRandomSO.h"

namespace ramparion {

const std::vector<RowField<PlayerNameForRandomSORow>>& PlayerNameForRandomSORow::Fields() {
    static const std::vector<RowField<PlayerNameForRandomSORow>> fields = {
        Field("Name", &PlayerNameForRandomSORow::Name),
    };
    return fields;
}

}  // namespace ramparion
