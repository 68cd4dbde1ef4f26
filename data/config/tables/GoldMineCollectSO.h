#pragma once
// Gold the mine produces per second, by level band.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseLevelBandTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct GoldMineCollectSORow : BaseTableRow {
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    // Formula in level: gold the mine produces per second at level
    std::string Value;

    static const std::vector<RowField<GoldMineCollectSORow>>& Fields();
};

class GoldMineCollectSO : public BaseLevelBandTable<GoldMineCollectSORow> {
  public:
    using Row = GoldMineCollectSORow;

    GoldMineCollectSO() : BaseLevelBandTable("GoldMineCollectSO") {}
};

}  // namespace ramparion
