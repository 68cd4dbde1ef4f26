#pragma once
// Experience the player needs per level, by level band.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseLevelBandTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct PlayerLevelUpSORow : BaseTableRow {
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    // Formula in level: experience needed to leave player level level
    std::string EXP;

    static const std::vector<RowField<PlayerLevelUpSORow>>& Fields();
};

class PlayerLevelUpSO : public BaseLevelBandTable<PlayerLevelUpSORow> {
  public:
    using Row = PlayerLevelUpSORow;

    PlayerLevelUpSO() : BaseLevelBandTable("PlayerLevelUpSO") {}
};

}  // namespace ramparion
