#pragma once
// Town buildings: unlock level, build prices and asset addresses.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct TownBuildingSORow : BaseTableRow {
    int32_t Id = 0;
    std::string Name;
    std::string Desc;
    int32_t MinPlayerLevel = 0;
    int32_t Gold = 0;
    int32_t Diamond = 0;
    // Derived from Name when the table is read.
    std::string ImageAddress;
    std::string PrfAddress;
    TableJson _additionalData = TableJson::object();

    // Fills the derived fields right after the row is read.
    void OnDeserialized();
    static const std::vector<RowField<TownBuildingSORow>>& Fields();
};

class TownBuildingSO : public BaseGenericTable<TownBuildingSORow> {
  public:
    using Row = TownBuildingSORow;

    TownBuildingSO() : BaseGenericTable("TownBuildingSO") {}

    // The first row that matches; throws "Sequence contains no matching element" when none does.
    const Row& GetById(int32_t id) const {
        return First([&](const Row& row) { return row.Id == id; });
    }
};

}  // namespace ramparion
