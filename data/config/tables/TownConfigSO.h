#pragma once
// Key-value settings of the town; values are read through the configuration manager.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct TownConfigSORow : BaseTableRow {
    std::string Name;
    std::string Desc;
    std::string Value;

    static const std::vector<RowField<TownConfigSORow>>& Fields();
};

class TownConfigSO : public BaseGenericTable<TownConfigSORow> {
  public:
    using Row = TownConfigSORow;

    TownConfigSO() : BaseGenericTable("TownConfigSO") {}
};

}  // namespace ramparion
