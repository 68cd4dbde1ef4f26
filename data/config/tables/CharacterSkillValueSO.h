#pragma once
// Named values of the character skills, one row per skill and key.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct CharacterSkillValueSORow : BaseTableRow {
    int32_t SkillId = 0;
    std::string Key;
    // A number with "." as decimal point.
    std::string Value;

    static const std::vector<RowField<CharacterSkillValueSORow>>& Fields();
};

class CharacterSkillValueSO : public BaseGenericTable<CharacterSkillValueSORow> {
  public:
    using Row = CharacterSkillValueSORow;

    CharacterSkillValueSO() : BaseGenericTable("CharacterSkillValueSO") {}

    // The first row that matches; throws "Sequence contains no matching element" when none does.
    const Row& GetById(int32_t id) const {
        return First([&](const Row& row) { return row.SkillId == id; });
    }
};

}  // namespace ramparion
