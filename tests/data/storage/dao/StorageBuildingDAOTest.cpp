/*
 * Checks the writes on the single storage-building row: unlocking creates or resets it, and the
 * level and gold updates need it to exist. The tests drive a fake clock, so the save time can be
 * compared exactly. Two further tests nest one DAO's write inside another's, where a gold save is
 * dropped but an emptying joins the outer transaction.
 */
#include "data/storage/dao/StorageBuildingDAO.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "StorageFixture.h"
#include "data/storage/Database.h"
#include "data/storage/dao/RowNotFoundError.h"
#include "engine/platform/FakeClock.h"

namespace ramparion::DiskData {
namespace {

class StorageBuildingDAOTest : public test::StorageFixture {
  protected:
    // The current clock is shared by the whole process, so TearDown must clear it or later tests
    // would see this frozen time.
    void SetUp() override { engine::Clock::SetCurrent(clock); }
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        engine::DateTime(2024, 3, 1, 8, 0, 0, engine::DateTimeKind::Utc));
};

TEST_F(StorageBuildingDAOTest, UnlockAddsOrResetsTheRow) {
    StorageBuildingDAO dao(files.Config());
    dao.UnlockStorageBuilding();
    dao.UpdateLevel(4);
    clock->Advance(engine::TimeSpan::FromMinutes(5));
    dao.UpdateGoldAmount(700);
    auto row = dao.GetSingleOrDefault();
    EXPECT_EQ(row->CapacityLevel, 4);
    EXPECT_EQ(row->GoldAmount, 700);
    // The gold save stamps the row: unlocked at 8:00, saved at 8:05, so 8:05 is expected.
    EXPECT_EQ(row->TimeSaveResourceUTC, clock->UtcNowOffset());

    clock->Advance(engine::TimeSpan::FromMinutes(5));
    dao.UnlockStorageBuilding();
    // A second unlock at 8:10 reuses the row and puts level 4 back to 1 and gold 700 back to 0.
    ASSERT_EQ(dao.GetAll().size(), 1u);
    row = dao.GetSingleOrDefault();
    EXPECT_EQ(row->CapacityLevel, 1);
    EXPECT_EQ(row->GoldAmount, 0);
    EXPECT_EQ(row->TimeSaveResourceUTC, clock->UtcNowOffset());
}

TEST_F(StorageBuildingDAOTest, GoldSaveInsideAnotherWriteIsSkipped) {
    StorageBuildingDAO dao(files.Config());
    dao.UnlockStorageBuilding();
    StorageBuildingDAO saver(files.Config());
    dao.Update([&] {
        // The inner save neither throws nor waits for the outer write; its 500 is lost, while the
        // level set in the outer write is kept.
        EXPECT_NO_THROW(saver.UpdateGoldAmount(500));
        dao.GetSingleOrDefault()->CapacityLevel = 2;
    });
    auto row = dao.GetSingleOrDefault();
    EXPECT_EQ(row->GoldAmount, 0);
    EXPECT_EQ(row->CapacityLevel, 2);
}

TEST_F(StorageBuildingDAOTest, EmptyingInsideAJointWriteJoinsIt) {
    StorageBuildingDAO dao(files.Config());
    dao.UnlockStorageBuilding();
    dao.UpdateGoldAmount(700);
    Database db = Database::Open(files.Config());
    EXPECT_THROW(db.WriteTogether([&] {
        StorageBuildingDAO collector(files.Config());
        // A separate DAO object still takes part in the open joint write, so the exception thrown
        // after it undoes the emptying too.
        collector.EmptyGoldAmount();
        throw std::runtime_error("the credit failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(dao.GetSingleOrDefault()->GoldAmount, 700) << "rolled back with the write it joined";
    db.WriteTogether([&] {
        StorageBuildingDAO collector(files.Config());
        collector.EmptyGoldAmount();
    });
    EXPECT_EQ(dao.GetSingleOrDefault()->GoldAmount, 0);
}

TEST_F(StorageBuildingDAOTest, WritesWithoutTheRowRaise) {
    StorageBuildingDAO dao(files.Config());
    EXPECT_THROW(dao.UpdateLevel(2), RowNotFoundError);
    EXPECT_THROW(dao.UpdateGoldAmount(2), RowNotFoundError);
    EXPECT_THROW(dao.EmptyGoldAmount(), RowNotFoundError);
    // The failed updates must not create the row as a side effect.
    EXPECT_TRUE(dao.GetAll().empty());
}

}  // namespace
}  // namespace ramparion::DiskData
