#pragma once
// Player skills: key, formula and unlock level.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct PlayerSkillSORow : BaseTableRow {
    std::string Name;
    std::string Desc;
    // Formula in level.
    std::string Value;
    std::string ImageAddress;
    int32_t RequiredPlayerLevel = 0;
    TableJson _additionalData = TableJson::object();

    // Fills the derived fields right after the row is read.
    void OnDeserialized();
    static const std::vector<RowField<PlayerSkillSORow>>& Fields();
};

class PlayerSkillSO : public BaseGenericTable<PlayerSkillSORow> {
  public:
    using Row = PlayerSkillSORow;

    PlayerSkillSO() : BaseGenericTable("PlayerSkillSO") {}
};

}  // namespace ramparion
