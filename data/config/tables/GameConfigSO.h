#pragma once
// Key-value settings of the game; values are read through the configuration manager.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct GameConfigSORow : BaseTableRow {
    std::string Name;
    std::string Desc;
    std::string Value;

    static const std::vector<RowField<GameConfigSORow>>& Fields();
};

class GameConfigSO : public BaseGenericTable<GameConfigSORow> {
  public:
    using Row = GameConfigSORow;

    GameConfigSO() : BaseGenericTable("GameConfigSO") {}
};

}  // namespace ramparion
