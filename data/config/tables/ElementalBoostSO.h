/*
 * Declares a boost row, identified by an element together with a character count, and the table
 * that holds such rows.
 */
#pragma once
// Team boosts for placing several characters of one element.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/Define/Elemental.h"
#include "data/config/RowField.h"

namespace ramparion {

struct ElementalBoostSORow : BaseTableRow {
    int32_t EntityCount = 0;
    Define::Elemental Elemental{};
    std::string Name;
    std::string Desc;
    // A whole number, so a fraction cannot be stored without changing the type.
    int32_t Value = 0;

    static const std::vector<RowField<ElementalBoostSORow>>& Fields();
};

class ElementalBoostSO : public BaseGenericTable<ElementalBoostSORow> {
  public:
    using Row = ElementalBoostSORow;

    ElementalBoostSO() : BaseGenericTable("ElementalBoostSO") {}
};

}  // namespace ramparion
