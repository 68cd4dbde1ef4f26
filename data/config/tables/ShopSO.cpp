/*
 * Turns the flat lines of the shop text into items that each carry a list of resources. Lines are
 * first read as raw rows, then grouped by whether they have a name.
 */
#include "data/config/tables/ShopSO.h"

#include "data/config/converters/ResourceIdConverter.h"

namespace ramparion {

const std::vector<RowField<ShopSORow>>& ShopSORow::Fields() {
    static const std::vector<RowField<ShopSORow>> fields = {
        Field("Name", &ShopSORow::Name),
        Field("Image", &ShopSORow::Image),
    };
    return fields;
}

// Spaces are dropped from the file name, so "Gold Pack" gives "Shop_GoldPack.png".
void ShopSORow::OnDeserialized() {
    std::string compact;
    for (char c : Name)
        if (c != ' ') compact += c;
    Image = "Assets/Textures/GUI/Shop/Shop_" + compact + ".png";
}

const std::vector<RowField<ShopSORawRow>>& ShopSORawRow::Fields() {
    static const std::vector<RowField<ShopSORawRow>> fields = {
        Field("Name", &ShopSORawRow::Name),
        Field("Resource", &ShopSORawRow::ResourceId, &ResourceIdConverter::ReadJson),
        Field("Amount", &ShopSORawRow::Amount),
    };
    return fields;
}

// Builds the items aside and assigns rows last, so a throw on the way leaves the earlier rows in
// place.
void ShopSO::ConvertFromJson(const std::string& jsonData) {
    std::vector<RawRow> rawRows = RowReader::ReadRows<RawRow>(Name(), jsonData);
    std::vector<Row> items;
    for (size_t i = 0; i < rawRows.size(); ++i) {
        const RawRow& raw = rawRows[i];
        if (raw.Name.empty()) {
            if (items.empty())
                throw TableReadError(Name(), static_cast<int>(i), "Name",
                                     "Index was out of range: a continuation row needs a named "
                                     "row before it");
            // Lines ("Pack", 5), ("", 7) and ("Box", 1) become Pack with two resources and Box
            // with one.
            items.back().Resources.push_back({raw.ResourceId, raw.Amount});
            continue;
        }
        Row item;
        item.Name = raw.Name;
        // Items are assembled by hand here, so the image must be derived explicitly, after the
        // name is set.
        item.OnDeserialized();
        item.Resources.push_back({raw.ResourceId, raw.Amount});
        items.push_back(std::move(item));
    }
    rows = std::move(items);
}

}  // namespace ramparion
