/*
 * Declares the wheel slot row and its table, which adds only its name to the generic table.
 */
#pragma once
// Lucky wheel slots and the reward each can give.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct LuckyWheelSlotSORow : BaseTableRow {
    int32_t Slot = 0;
    // Filled by ResourceIdConverter from the column named Resource, so renaming this member leaves
    // the table text unaffected.
    int32_t ResourceId = 0;
    int32_t AmountMin = 0;
    int32_t AmountMax = 0;
    int32_t MultiFactor = 0;

    static const std::vector<RowField<LuckyWheelSlotSORow>>& Fields();
};

class LuckyWheelSlotSO : public BaseGenericTable<LuckyWheelSlotSORow> {
  public:
    using Row = LuckyWheelSlotSORow;

    LuckyWheelSlotSO() : BaseGenericTable("LuckyWheelSlotSO") {}
};

}  // namespace ramparion
