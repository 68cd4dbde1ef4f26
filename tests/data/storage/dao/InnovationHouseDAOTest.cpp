/*
 * Covers a table that holds at most one row with a list of feature ids. Reading an empty table
 * gives an empty list, the first write creates the row, and later writes replace its list. A file
 * created without the table still opens and keeps its other rows.
 */
#include "data/storage/dao/InnovationHouseDAO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "StorageFixture.h"
#include "data/storage/InvalidOperationError.h"
#include "data/storage/records/Player.h"

namespace ramparion::DiskData {
namespace {

using Ids = std::vector<int32_t>;

class InnovationHouseDAOTest : public test::StorageFixture {
  protected:
    DbConfiguration Current() const { return files.Config(); }
};

TEST_F(InnovationHouseDAOTest, TheFirstWriteAddsTheRowAndLaterWritesChangeIt) {
    InnovationHouseDAO dao(Current());
    EXPECT_TRUE(dao.GetFeatureIds().empty());
    dao.SetFeatureIds({3});
    // The list is replaced, not extended: the result is 3, 8 and not 3, 3, 8.
    dao.SetFeatureIds({3, 8});
    ASSERT_EQ(Rows<InnovationHouse>().size(), 1u);
    EXPECT_EQ(Rows<InnovationHouse>()[0]->FeatureIds, (Ids{3, 8}));
    EXPECT_EQ(InnovationHouseDAO(Current()).GetFeatureIds(), (Ids{3, 8}));
}

TEST_F(InnovationHouseDAOTest, AFileFromBeforeTheTableReadsAsNoFeaturesAndKeepsItsRows) {
    {
        // An older version's file: every table but this one.
        DbConfiguration older = files.Config(files.Config().SchemaVersion - 1);
        // The schema holds descriptor addresses, so the entry is found by pointer.
        std::erase(older.Schema, &InnovationHouse::Descriptor());
        Database db = Database::Open(older);
        db.Write([&] {
            auto player = std::make_shared<Player>();
            player->Level = 12;
            db.Add(player);
        });
    }
    // Keeps a session opened with the older schema from serving the DAO below.
    Database::CloseIdleSessions();
    InnovationHouseDAO dao(Current());
    EXPECT_TRUE(dao.GetFeatureIds().empty());
    dao.SetFeatureIds({2});
    EXPECT_EQ(InnovationHouseDAO(Current()).GetFeatureIds(), (Ids{2}));
    auto players = Rows<Player>();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->Level, 12);
}

TEST_F(InnovationHouseDAOTest, TwoStoredRowsAreRefused) {
    // With two rows there is no single answer, so the read throws instead of picking one.
    Seed<InnovationHouse>(
        {std::make_shared<InnovationHouse>(), std::make_shared<InnovationHouse>()});
    EXPECT_THROW(InnovationHouseDAO(Current()).GetFeatureIds(), InvalidOperationError);
}

}  // namespace
}  // namespace ramparion::DiskData
