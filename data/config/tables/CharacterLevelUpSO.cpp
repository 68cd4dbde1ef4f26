/*
 * Maps the level band and price formula of a character upgrade to the row members.
 */
#include "data/config/tables/CharacterLevelUpSO.h"

namespace ramparion {

// Built on the first call and reused by later ones.
const std::vector<RowField<CharacterLevelUpSORow>>& CharacterLevelUpSORow::Fields() {
    static const std::vector<RowField<CharacterLevelUpSORow>> fields = {
        Field("MinLevel", &CharacterLevelUpSORow::MinLevel),
        Field("MaxLevel", &CharacterLevelUpSORow::MaxLevel),
        Field("Gold", &CharacterLevelUpSORow::Gold),
    };
    return fields;
}

}  // namespace ramparion
