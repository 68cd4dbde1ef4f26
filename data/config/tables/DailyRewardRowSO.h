/*
 * Declares a reward row, with its day, resource and amount limits, and the table that holds such
 * rows.
 */
#pragma once
// Candidate daily rewards per day of the cycle.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct DailyRewardRowSORow : BaseTableRow {
    int32_t Day = 0;
    int32_t ResourceId = 0;
    // The amount is given as a pair of limits; a fixed amount has the same number in both.
    int32_t AmountMin = 0;
    int32_t AmountMax = 0;
    int32_t MultiFactor = 0;

    static const std::vector<RowField<DailyRewardRowSORow>>& Fields();
};

class DailyRewardRowSO : public BaseGenericTable<DailyRewardRowSORow> {
  public:
    using Row = DailyRewardRowSORow;

    DailyRewardRowSO() : BaseGenericTable("DailyRewardRowSO") {}
};

}  // namespace ramparion
