/*
 * Adds buildings by id and changes their place, then checks that a duplicate id or a change to an
 * absent id throws and leaves the stored data as it was.
 */
#include "data/storage/dao/BuildingDAO.h"

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "data/storage/DuplicateKeyError.h"
#include "data/storage/dao/RowNotFoundError.h"

namespace ramparion::DiskData {
namespace {

using BuildingDAOTest = test::StorageFixture;

TEST_F(BuildingDAOTest, AddThenMove) {
    BuildingDAO dao(files.Config());
    dao.AddBuilding(1, 1000);
    dao.AddBuilding(3, 2);
    dao.SetBuilding(3, 4);
    EXPECT_EQ(dao.Find(1)->Place, 1000);
    EXPECT_EQ(dao.Find(3)->Place, 4);
}

TEST_F(BuildingDAOTest, FailuresWriteNothing) {
    BuildingDAO(files.Config()).AddBuilding(1, 1000);
    // Taken after the first add, so the comparison also covers the row already stored.
    const std::string before = Snapshot();
    BuildingDAO dao(files.Config());
    EXPECT_THROW(dao.AddBuilding(1, 3), DuplicateKeyError);
    EXPECT_THROW(dao.SetBuilding(2, 3), RowNotFoundError);
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace ramparion::DiskData
