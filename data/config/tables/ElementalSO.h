#pragma once
// The elements with their names and icons.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/Define/Elemental.h"
#include "data/config/RowField.h"

namespace ramparion {

struct ElementalSORow : BaseTableRow {
    Define::Elemental Elemental{};
    std::string Name;
    // Derived from Name when the table is read.
    std::string Image;

    // Fills the derived fields right after the row is read.
    void OnDeserialized();
    static const std::vector<RowField<ElementalSORow>>& Fields();
};

class ElementalSO : public BaseGenericTable<ElementalSORow> {
  public:
    using Row = ElementalSORow;

    ElementalSO() : BaseGenericTable("ElementalSO") {}

    // The first row that matches; throws "Sequence contains no matching element" when none does.
    const Row& GetByName(Define::Elemental elemental) const {
        return First([&](const Row& row) { return row.Elemental == elemental; });
    }
};

}  // namespace ramparion
