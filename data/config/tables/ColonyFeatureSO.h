/*
 * Declares a row that covers a range of colony ids, and the table that holds such rows without
 * adding a lookup by range.
 */
#pragma once
// What freed colonies give, by colony id range.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct ColonyFeatureSORow : BaseTableRow {
    int32_t FromId = 0;
    int32_t ToId = 0;
    std::string Feature;
    // Value and Capacity are floats, so both can hold fractions.
    float Value = 0;
    float Capacity = 0;
    std::string Desc;

    static const std::vector<RowField<ColonyFeatureSORow>>& Fields();
};

class ColonyFeatureSO : public BaseGenericTable<ColonyFeatureSORow> {
  public:
    using Row = ColonyFeatureSORow;

    ColonyFeatureSO() : BaseGenericTable("ColonyFeatureSO") {}
};

}  // namespace ramparion
