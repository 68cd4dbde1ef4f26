/*
 * Checks that a check point is found after it has been added and not before, that other names are
 * unaffected, and that adding a name twice raises DuplicateKeyError and leaves a single row.
 */
#include "data/storage/dao/AnalyticEventCheckPointDAO.h"

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "data/storage/DuplicateKeyError.h"

namespace ramparion::DiskData {
namespace {

using AnalyticEventCheckPointDAOTest = test::StorageFixture;

TEST_F(AnalyticEventCheckPointDAOTest, CheckPointOncePerName) {
    AnalyticEventCheckPointDAO dao(files.Config());
    EXPECT_FALSE(dao.HaveCheckPoint("start_wave_1"));
    dao.AddCheckPoint("start_wave_1");
    EXPECT_TRUE(dao.HaveCheckPoint("start_wave_1"));
    EXPECT_FALSE(dao.HaveCheckPoint("start_wave_2"));
    EXPECT_THROW(dao.AddCheckPoint("start_wave_1"), DuplicateKeyError);
    EXPECT_EQ(dao.GetAll().size(), 1u);
}

}  // namespace
}  // namespace ramparion::DiskData
