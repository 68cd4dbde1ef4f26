#pragma once
// Resources: names, icons and inventory limits.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct ResourceSORow : BaseTableRow {
    int32_t Id = 0;
    std::string Name;
    std::string Desc;
    std::string Image;
    int32_t InventoryCapacity = 0;
    bool InventoryDisplay = false;

    static const std::vector<RowField<ResourceSORow>>& Fields();
};

class ResourceSO : public BaseGenericTable<ResourceSORow> {
  public:
    using Row = ResourceSORow;

    ResourceSO() : BaseGenericTable("ResourceSO") {}

    // The first row that matches; throws "Sequence contains no matching element" when none does.
    const Row& GetById(int32_t id) const {
        return First([&](const Row& row) { return row.Id == id; });
    }
};

}  // namespace ramparion
