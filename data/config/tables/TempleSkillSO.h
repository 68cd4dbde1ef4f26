#pragma once
// Temple skills: key and formula.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct TempleSkillSORow : BaseTableRow {
    std::string Name;
    std::string Desc;
    // Formula in level.
    std::string Value;
    std::string ImageAddress;

    // Fills the derived fields right after the row is read.
    void OnDeserialized();
    static const std::vector<RowField<TempleSkillSORow>>& Fields();
};

class TempleSkillSO : public BaseGenericTable<TempleSkillSORow> {
  public:
    using Row = TempleSkillSORow;

    TempleSkillSO() : BaseGenericTable("TempleSkillSO") {}
};

}  // namespace ramparion
