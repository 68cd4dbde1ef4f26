/*
 * Links the level band and experience columns to row members, keeping the experience as formula
 * text.
 */
#include "data/config/tables/PlayerLevelUpSO.h"

namespace ramparion {

const std::vector<RowField<PlayerLevelUpSORow>>& PlayerLevelUpSORow::Fields() {
    // Created on first use and kept until exit.
    static const std::vector<RowField<PlayerLevelUpSORow>> fields = {
        Field("MinLevel", &PlayerLevelUpSORow::MinLevel),
        Field("MaxLevel", &PlayerLevelUpSORow::MaxLevel),
        Field("EXP", &PlayerLevelUpSORow::EXP),
    };
    return fields;
}

}  // namespace ramparion
