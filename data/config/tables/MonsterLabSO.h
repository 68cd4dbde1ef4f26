#pragma once
// Weak points the monster lab unlocks per monster quality.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/Define/MonsterQuality.h"
#include "data/config/RowField.h"

namespace ramparion {

struct MonsterLabSORow : BaseTableRow {
    Define::MonsterQuality Quality{};
    // Number of the weak point within its quality.
    int32_t Row = 0;
    int32_t RequiredKills = 0;
    std::string Name;
    std::string Desc;
    // A number with "." as decimal point.
    std::string Value;
    int32_t DiamondForUnlock = 0;

    static const std::vector<RowField<MonsterLabSORow>>& Fields();
};

class MonsterLabSO : public BaseGenericTable<MonsterLabSORow> {
  public:
    using RowSO = MonsterLabSORow;

    MonsterLabSO() : BaseGenericTable("MonsterLabSO") {}
};

}  // namespace ramparion
