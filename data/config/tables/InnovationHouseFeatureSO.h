#pragma once
// Innovation house features: group, layer and effect.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct InnovationHouseFeatureSORow : BaseTableRow {
    int32_t Id = 0;
    int32_t Group = 0;
    // Derived from Group when the table is read.
    int32_t Layer = 0;
    std::string Name;
    std::string Desc;
    float Value = 0;
    std::string ImageAddress;
    TableJson _additionalData = TableJson::object();

    // Fills the derived fields right after the row is read.
    void OnDeserialized();
    static const std::vector<RowField<InnovationHouseFeatureSORow>>& Fields();
};

class InnovationHouseFeatureSO : public BaseGenericTable<InnovationHouseFeatureSORow> {
  public:
    using Row = InnovationHouseFeatureSORow;

    InnovationHouseFeatureSO() : BaseGenericTable("InnovationHouseFeatureSO") {}

    // The first row that matches; throws "Sequence contains no matching element" when none does.
    const Row& GetById(int32_t id) const {
        return First([&](const Row& row) { return row.Id == id; });
    }
};

}  // namespace ramparion
