/*
 * Declares the row and its table, whose name "TutorialSO" matches the JSON file DataValidator
 * loads; DataValidator::CheckTutorials holds the rows to ids 1-9 and the TutorialEnum names.
 */
#pragma once
// The tutorials by id.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct TutorialSORow : BaseTableRow {
    int32_t Id = 0;
    std::string Name;

    static const std::vector<RowField<TutorialSORow>>& Fields();
};

class TutorialSO : public BaseGenericTable<TutorialSORow> {
  public:
    using Row = TutorialSORow;

    TutorialSO() : BaseGenericTable("TutorialSO") {}
};

}  // namespace ramparion
