/*
 * Tests that unlocked feature ids are loaded on first access, written as they change and read back
 * by a fresh object. The singleton keeps its own copy of the list, so the tests compare that copy
 * with the stored row.
 */
#include "state/GD_InnovationHouse.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "StateFixture.h"
#include "data/storage/records/InnovationHouse.h"

namespace ramparion {
namespace {

using Ids = std::vector<int32_t>;

class InnovationHouseFixture : public test::StateFixture {
  protected:
    static GD_InnovationHouse& house() { return GD_InnovationHouse::Instance(); }
    // As a restart would: a new object reading what is stored.
    static GD_InnovationHouse& reloaded() {
        GD_InnovationHouse::ResetForTest();
        return house();
    }
};

TEST_F(InnovationHouseFixture, LoadsOnFirstUseWithoutAnExplicitLoad) {
    auto row = std::make_shared<DiskData::InnovationHouse>();
    row->FeatureIds = {4, 2};
    Seed<DiskData::InnovationHouse>({row});
    EXPECT_EQ(house().FeatureIds(), (Ids{4, 2}));
    EXPECT_TRUE(house().IsUnlocked(2));
    EXPECT_FALSE(house().IsUnlocked(3));
}

TEST_F(InnovationHouseFixture, UnlocksAndResetSurviveARestart) {
    EXPECT_TRUE(house().FeatureIds().empty());
    // Reading an empty house must not create a row; the first unlock does.
    EXPECT_TRUE(Stored<DiskData::InnovationHouse>().empty());
    house().Unlock(7);
    house().Unlock(3);
    // A repeated unlock is ignored: 7 stays once, in its first position.
    house().Unlock(7);
    EXPECT_EQ(reloaded().FeatureIds(), (Ids{7, 3}));
    ASSERT_EQ(Stored<DiskData::InnovationHouse>().size(), 1u);

    reloaded().Reset();
    EXPECT_TRUE(house().FeatureIds().empty());
    EXPECT_TRUE(reloaded().FeatureIds().empty());
    // Reset empties the list but keeps its row.
    EXPECT_EQ(Stored<DiskData::InnovationHouse>().size(), 1u);
}

TEST_F(InnovationHouseFixture, LoadFromDbReplacesWhatIsInMemory) {
    house().Unlock(1);
    Database db = Db();
    // Changes the row behind the singleton's back, so memory stays at 1 until LoadFromDb is
    // called.
    db.Write([&] { db.First<DiskData::InnovationHouse>()->FeatureIds = {5}; });
    EXPECT_EQ(house().FeatureIds(), (Ids{1}));
    house().LoadFromDb();
    EXPECT_EQ(house().FeatureIds(), (Ids{5}));
}

}  // namespace
}  // namespace ramparion
