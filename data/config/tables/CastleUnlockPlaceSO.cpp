/*
 * Maps a castle level and its three place lists to the row members.
 */
#include "data/config/tables/CastleUnlockPlaceSO.h"

#include "data/config/converters/StringToArrayIntConverter.h"

namespace ramparion {

// The three lists are vectors of numbers, so each needs StringToArrayIntConverter; CastleLevel is
// a plain number and is bound without a converter.
const std::vector<RowField<CastleUnlockPlaceSORow>>& CastleUnlockPlaceSORow::Fields() {
    static const std::vector<RowField<CastleUnlockPlaceSORow>> fields = {
        Field("CastleLevel", &CastleUnlockPlaceSORow::CastleLevel),
        Field("HeroPlaces", &CastleUnlockPlaceSORow::HeroPlaces,
              &StringToArrayIntConverter::ReadJson),
        Field("LeaderPlaces", &CastleUnlockPlaceSORow::LeaderPlaces,
              &StringToArrayIntConverter::ReadJson),
        Field("TowerPlaces", &CastleUnlockPlaceSORow::TowerPlaces,
              &StringToArrayIntConverter::ReadJson),
    };
    return fields;
}

}  // namespace ramparion
