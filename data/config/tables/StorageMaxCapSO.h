#pragma once
// Gold the storage holds, by level band.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseLevelBandTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct StorageMaxCapSORow : BaseTableRow {
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    // Formula in level: gold the storage holds at level
    std::string MaxCap;

    static const std::vector<RowField<StorageMaxCapSORow>>& Fields();
};

class StorageMaxCapSO : public BaseLevelBandTable<StorageMaxCapSORow> {
  public:
    using Row = StorageMaxCapSORow;

    StorageMaxCapSO() : BaseLevelBandTable("StorageMaxCapSO") {}
};

}  // namespace ramparion
