/*
 * Declares the row that pairs one castle level with three lists of place numbers, and the table
 * that holds such rows.
 */
#pragma once
// Places each castle level opens for heroes, leaders and towers.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct CastleUnlockPlaceSORow : BaseTableRow {
    int32_t CastleLevel = 0;
    // The three lists are independent, may differ in length and stay empty until the row is read.
    std::vector<int32_t> HeroPlaces;
    std::vector<int32_t> LeaderPlaces;
    std::vector<int32_t> TowerPlaces;

    static const std::vector<RowField<CastleUnlockPlaceSORow>>& Fields();
};

class CastleUnlockPlaceSO : public BaseGenericTable<CastleUnlockPlaceSORow> {
  public:
    using Row = CastleUnlockPlaceSORow;

    CastleUnlockPlaceSO() : BaseGenericTable("CastleUnlockPlaceSO") {}
};

}  // namespace ramparion
