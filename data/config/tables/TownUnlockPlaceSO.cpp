/*
 * Maps the JSON keys of a town unlock row to its members; TownPlaces goes through
 * StringToArrayIntConverter because the member is a list of integers, while PlayerLevel needs no
 * converter.
 */
#include "data/config/tables/TownUnlockPlaceSO.h"

#include "data/config/converters/StringToArrayIntConverter.h"

namespace ramparion {

const std::vector<RowField<TownUnlockPlaceSORow>>& TownUnlockPlaceSORow::Fields() {
    static const std::vector<RowField<TownUnlockPlaceSORow>> fields = {
        Field("PlayerLevel", &TownUnlockPlaceSORow::PlayerLevel),
        Field("TownPlaces", &TownUnlockPlaceSORow::TownPlaces,
              &StringToArrayIntConverter::ReadJson),
    };
    return fields;
}

}  // namespace ramparion
