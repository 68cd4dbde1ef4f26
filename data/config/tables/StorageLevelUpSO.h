#pragma once
// Gold price of each storage capacity level, by level band.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseLevelBandTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct StorageLevelUpSORow : BaseTableRow {
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    // Formula in level: gold to raise the storage capacity level
    std::string Gold;

    static const std::vector<RowField<StorageLevelUpSORow>>& Fields();
};

class StorageLevelUpSO : public BaseLevelBandTable<StorageLevelUpSORow> {
  public:
    using Row = StorageLevelUpSORow;

    StorageLevelUpSO() : BaseLevelBandTable("StorageLevelUpSO") {}
};

}  // namespace ramparion
