#pragma once
// Castle models by castle-level band.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseLevelBandTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct CastleSORow : BaseTableRow {
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    // Wall model number.
    int32_t Wall = 0;
    // Derived from Wall when the table is read.
    std::string PrfWallAddress;

    // Fills the derived fields right after the row is read.
    void OnDeserialized();
    static const std::vector<RowField<CastleSORow>>& Fields();
};

class CastleSO : public BaseLevelBandTable<CastleSORow> {
  public:
    using Row = CastleSORow;

    CastleSO() : BaseLevelBandTable("CastleSO") {}
};

}  // namespace ramparion
