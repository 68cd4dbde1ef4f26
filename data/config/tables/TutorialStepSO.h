#pragma once
// Tutorial steps and the tutorial each belongs to.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct TutorialStepSORow : BaseTableRow {
    int32_t Id = 0;
    std::string Name;
    std::string Message;
    // Completing this step completes its whole tutorial.
    bool IsKey = false;
    int32_t TutorialId = 0;

    static const std::vector<RowField<TutorialStepSORow>>& Fields();
};

class TutorialStepSO : public BaseGenericTable<TutorialStepSORow> {
  public:
    using Row = TutorialStepSORow;

    TutorialStepSO() : BaseGenericTable("TutorialStepSO") {}

    // The first row that matches; throws "Sequence contains no matching element" when none does.
    const Row& GetById(int32_t id) const {
        return First([&](const Row& row) { return row.Id == id; });
    }
};

}  // namespace ramparion
