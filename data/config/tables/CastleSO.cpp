/*
 * Lists the fields of a castle model row and derives the prefab address from the wall number.
 */
#include "data/config/tables/CastleSO.h"

namespace ramparion {

const std::vector<RowField<CastleSORow>>& CastleSORow::Fields() {
    static const std::vector<RowField<CastleSORow>> fields = {
        Field("MinLevel", &CastleSORow::MinLevel),
        Field("MaxLevel", &CastleSORow::MaxLevel),
        Field("Wall", &CastleSORow::Wall),
        Field("PrfWallAddress", &CastleSORow::PrfWallAddress),
    };
    return fields;
}

// Replaces any address that was read: Wall 3 gives "Assets/Prefabs/Environment/Castle/Castle
// 3.prefab".
void CastleSORow::OnDeserialized() {
    PrfWallAddress = "Assets/Prefabs/Environment/Castle/Castle " + std::to_string(Wall) + ".prefab";
}

}  // namespace ramparion
