/*
 * Checks that setting a resource amount inserts a row the first time and overwrites it afterwards,
 * keeping insertion order.
 */
#include "data/storage/dao/InventoryDAO.h"

#include <gtest/gtest.h>

#include "StorageFixture.h"

namespace ramparion::DiskData {
namespace {

using InventoryDAOTest = test::StorageFixture;

TEST_F(InventoryDAOTest, SetResourceAddsThenChangesTheSameRow) {
    InventoryDAO dao(files.Config());
    dao.SetResource(2, 150);
    dao.SetResource(2, 90);
    dao.SetResource(1, 5);
    auto rows = dao.GetAll();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ResourceId, 2);
    EXPECT_EQ(rows[0]->Amount, 90);
    EXPECT_EQ(rows[1]->ResourceId, 1);
    EXPECT_EQ(rows[1]->Amount, 5);
}

TEST_F(InventoryDAOTest, LargeAmountsKeepAllSixtyFourBits) {
    InventoryDAO dao(files.Config());
    // The largest value shows up any narrowing: 32 bits could not hold it and a double would round
    // it up.
    dao.SetResource(2, INT64_MAX);
    EXPECT_EQ(dao.Find(2)->Amount, INT64_MAX);
}

}  // namespace
}  // namespace ramparion::DiskData
