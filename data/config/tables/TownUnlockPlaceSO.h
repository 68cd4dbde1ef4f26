/*
 * Keeps its rows in a BaseGenericTable under the name "TownUnlockPlaceSO", which is also the JSON
 * file name DataValidator loads; Fields() ties each key to a member, and PlayerLevel is 0 until
 * one is read.
 */
#pragma once
// Town places each player level opens.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct TownUnlockPlaceSORow : BaseTableRow {
    int32_t PlayerLevel = 0;
    std::vector<int32_t> TownPlaces;

    static const std::vector<RowField<TownUnlockPlaceSORow>>& Fields();
};

class TownUnlockPlaceSO : public BaseGenericTable<TownUnlockPlaceSORow> {
  public:
    using Row = TownUnlockPlaceSORow;

    TownUnlockPlaceSO() : BaseGenericTable("TownUnlockPlaceSO") {}
};

}  // namespace ramparion
