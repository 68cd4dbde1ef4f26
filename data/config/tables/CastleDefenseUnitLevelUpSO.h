#pragma once
// Gold price of each castle archer level, by level band.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseLevelBandTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct CastleDefenseUnitLevelUpSORow : BaseTableRow {
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    // Formula in level: gold to raise the castle archers from level
    std::string Gold;

    static const std::vector<RowField<CastleDefenseUnitLevelUpSORow>>& Fields();
};

class CastleDefenseUnitLevelUpSO : public BaseLevelBandTable<CastleDefenseUnitLevelUpSORow> {
  public:
    using Row = CastleDefenseUnitLevelUpSORow;

    CastleDefenseUnitLevelUpSO() : BaseLevelBandTable("CastleDefenseUnitLevelUpSO") {}
};

}  // namespace ramparion
