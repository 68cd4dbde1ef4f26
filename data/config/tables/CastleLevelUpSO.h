#pragma once
// Gold price of each castle level, by level band.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseLevelBandTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct CastleLevelUpSORow : BaseTableRow {
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    // Formula in level: gold to raise the castle from level
    std::string Gold;

    static const std::vector<RowField<CastleLevelUpSORow>>& Fields();
};

class CastleLevelUpSO : public BaseLevelBandTable<CastleLevelUpSORow> {
  public:
    using Row = CastleLevelUpSORow;

    CastleLevelUpSO() : BaseLevelBandTable("CastleLevelUpSO") {}
};

}  // namespace ramparion
