#pragma once
// Gold price of each gold mine level, by level band.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseLevelBandTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct GoldMineLevelUpSORow : BaseTableRow {
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    // Formula in level: gold to raise the gold mine from level
    std::string Gold;

    static const std::vector<RowField<GoldMineLevelUpSORow>>& Fields();
};

class GoldMineLevelUpSO : public BaseLevelBandTable<GoldMineLevelUpSORow> {
  public:
    using Row = GoldMineLevelUpSORow;

    GoldMineLevelUpSO() : BaseLevelBandTable("GoldMineLevelUpSO") {}
};

}  // namespace ramparion
