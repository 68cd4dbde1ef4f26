/*
 * Checks how ShopSO folds several sheet rows into one shop item and what it refuses. A row with a
 * name opens an item, and rows without one add their resource to the item above, so the order of
 * the rows matters and the table can end up shorter than the sheet.
 */
#include "data/config/tables/ShopSO.h"

#include <gtest/gtest.h>

#include "data/config/TableReadError.h"

namespace ramparion {
namespace {

using Resource = ShopSO::Row::ShopResource;

TEST(ShopSOTest, ContinuationRowsJoinTheItemAbove) {
    ShopSO table;
    // An empty Name and a missing one both continue the item above, so four sheet rows become two
    // items.
    table.ConvertFromJson(R"([
        {"Name": "Starter Pack", "Resource": "Gold", "Amount": 5000},
        {"Name": "", "Resource": "Diamond", "Amount": 100},
        {"Resource": "AutoBattleSecond", "Amount": 3600},
        {"Name": "Gold Bag", "Resource": "Gold", "Amount": 9000000000}
    ])");
    ASSERT_EQ(table.Rows().size(), 2u);
    const ShopSO::Row& pack = table.Rows()[0];
    EXPECT_EQ(pack.Name, "Starter Pack");
    EXPECT_EQ(pack.Image, "Assets/Textures/GUI/Shop/Shop_StarterPack.png");
    EXPECT_EQ(pack.Resources, (std::vector<Resource>{{2, 5000}, {1, 100}, {4, 3600}}));
    const ShopSO::Row& bag = table.Rows()[1];
    // 9000000000 does not fit into 32 bits, so the amount needs a 64-bit type.
    EXPECT_EQ(bag.Resources, (std::vector<Resource>{{2, 9000000000LL}}));
    EXPECT_EQ(bag.Image, "Assets/Textures/GUI/Shop/Shop_GoldBag.png");
}

TEST(ShopSOTest, FirstRowWithoutNameHasNothingToContinue) {
    ShopSO table;
    table.ConvertFromJson(R"([{"Name": "A", "Resource": "Gold", "Amount": 1}])");
    try {
        table.ConvertFromJson(R"([{"Name": "", "Resource": "Gold", "Amount": 1}])");
        FAIL();
    } catch (const TableReadError& e) {
        EXPECT_EQ(e.RowIndex(), 0);
        EXPECT_EQ(e.Field(), "Name");
    }
    // The failed load leaves the earlier item in place, and the nameless row was not attached to
    // it.
    ASSERT_EQ(table.Rows().size(), 1u);
    EXPECT_EQ(table.Rows()[0].Name, "A");
}

TEST(ShopSOTest, ResourceCellsAreExactNames) {
    ShopSO table;
    try {
        // The leading blank in " Gold" is enough for a refusal; resource names are not trimmed
        // here.
        table.ConvertFromJson(R"([{"Name": "A", "Resource": "Gold", "Amount": 1},
                                  {"Name": "", "Resource": " Gold", "Amount": 1}])");
        FAIL();
    } catch (const TableReadError& e) {
        EXPECT_EQ(e.RowIndex(), 1);
        EXPECT_EQ(e.Field(), "Resource");
        EXPECT_EQ(e.Reason(), "value is not valid");
    }
    EXPECT_TRUE(table.Rows().empty());
}

}  // namespace
}  // namespace ramparion
