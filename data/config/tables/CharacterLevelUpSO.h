#pragma once
// Gold price of each character level, by level band.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseLevelBandTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct CharacterLevelUpSORow : BaseTableRow {
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    // Formula in level: gold cost of the next character level
    std::string Gold;

    static const std::vector<RowField<CharacterLevelUpSORow>>& Fields();
};

class CharacterLevelUpSO : public BaseLevelBandTable<CharacterLevelUpSORow> {
  public:
    using Row = CharacterLevelUpSORow;

    CharacterLevelUpSO() : BaseLevelBandTable("CharacterLevelUpSO") {}
};

}  // namespace ramparion
