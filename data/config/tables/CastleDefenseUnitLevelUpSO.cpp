/*
 * Maps the three fields of an archer price band to the row members.
 */
#include "data/config/tables/CastleDefenseUnitLevelUpSO.h"

namespace ramparion {

// Gold is bound as text, since it holds a formula and not a number.
const std::vector<RowField<CastleDefenseUnitLevelUpSORow>>&
CastleDefenseUnitLevelUpSORow::Fields() {
    static const std::vector<RowField<CastleDefenseUnitLevelUpSORow>> fields = {
        Field("MinLevel", &CastleDefenseUnitLevelUpSORow::MinLevel),
        Field("MaxLevel", &CastleDefenseUnitLevelUpSORow::MaxLevel),
        Field("Gold", &CastleDefenseUnitLevelUpSORow::Gold),
    };
    return fields;
}

}  // namespace ramparion
