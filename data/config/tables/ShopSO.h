#pragma once
// The shop's items, each a named bundle of resources. In the table text an item with several
// resources is one named row followed by rows with an empty name.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct ShopSORow : BaseTableRow {
    struct ShopResource {
        int32_t ResourceId = 0;
        int64_t Amount = 0;

        friend bool operator==(const ShopResource&, const ShopResource&) = default;
    };

    // The item's name, also the key it is found by.
    std::string Name;
    // Derived from Name when the row is made.
    std::string Image;
    std::vector<ShopResource> Resources;
    TableJson _additionalData = TableJson::object();

    void OnDeserialized();
    static const std::vector<RowField<ShopSORow>>& Fields();
};

// One line of the shop's table text.
struct ShopSORawRow : BaseTableRow {
    std::string Name;
    int32_t ResourceId = 0;
    int64_t Amount = 0;

    static const std::vector<RowField<ShopSORawRow>>& Fields();
};

class ShopSO : public BaseGenericTable<ShopSORow> {
  public:
    using Row = ShopSORow;
    using RawRow = ShopSORawRow;

    ShopSO() : BaseGenericTable("ShopSO") {}

    // Folds continuation lines (empty name) into the item above them.
    void ConvertFromJson(const std::string& jsonData) override;
};

}  // namespace ramparion
