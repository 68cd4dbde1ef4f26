/*
 * Declares a one-column row of names and the table that holds such rows.
 */
#pragma once
// Names a generated player may be given.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct PlayerNameForRandomSORow : BaseTableRow {
    std::string Name;

    // A new member is read from the table text only if it is also listed here.
    static const std::vector<RowField<PlayerNameForRandomSORow>>& Fields();
};

class PlayerNameForRandomSO : public BaseGenericTable<PlayerNameForRandomSORow> {
  public:
    using RowSO = PlayerNameForRandomSORow;

    PlayerNameForRandomSO() : BaseGenericTable("PlayerNameForRandomSO") {}
};

}  // namespace ramparion
