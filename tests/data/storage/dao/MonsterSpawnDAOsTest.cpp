// MonsterWaveDAO and MonsterColonyDAO: the cached spawn lists of waves and colonies.
#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "data/storage/DuplicateKeyError.h"
#include "data/storage/dao/MonsterColonyDAO.h"
#include "data/storage/dao/MonsterWaveDAO.h"
#include "data/storage/dao/RowNotFoundError.h"

namespace ramparion::DiskData {
namespace {

using MonsterSpawnDAOsTest = test::StorageFixture;

// Builds a spawn list in the given order, with a level of ten times the id and offsets rising by
// 0.5. Units({1, 2}) gives level 10 at 0.5 and level 20 at 1.0. Halves are exact in a float, so
// comparing for equality is sound.
std::vector<GameData::MonsterSpawnUnit> Units(std::initializer_list<int> monsters) {
    std::vector<GameData::MonsterSpawnUnit> out;
    float offset = 0;
    for (int m : monsters) out.push_back({m, m * 10, offset += 0.5f});
    return out;
}

// A template because waves and colonies keep their units in different row types; both are turned
// into the plain units that were passed in.
template <class Row>
std::vector<GameData::MonsterSpawnUnit> Read(const Row& row) {
    std::vector<GameData::MonsterSpawnUnit> out;
    for (const auto& u : row.SpawnUnits) out.push_back({u->MonsterId, u->Level, u->OffsetTime});
    return out;
}

TEST_F(MonsterSpawnDAOsTest, SaveWaveReplacesEveryWave) {
    MonsterWaveDAO dao(files.Config());
    dao.SaveWave({{1, Units({1, 2})}, {2, Units({3})}});
    dao.SaveWave({{5, Units({4, 4, 16})}});
    auto waves = dao.GetAll();
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0]->Wave, 5);
    EXPECT_EQ(Read(*waves[0]), Units({4, 4, 16}));
    // The three units of the first save are gone along with their waves, and monster 4 may appear
    // twice in one wave.
    EXPECT_EQ(Rows<MonsterWaveSpawnUnit>().size(), 3u);
    // An empty list is a valid save and clears both tables.
    dao.SaveWave({});
    EXPECT_TRUE(dao.GetAll().empty());
    EXPECT_TRUE(Rows<MonsterWaveSpawnUnit>().empty());
}

TEST_F(MonsterSpawnDAOsTest, SaveColonyAndRemoveColony) {
    MonsterColonyDAO dao(files.Config());
    // Colony 8 has no units, so removal is tried both with and without child rows. Of the three
    // units saved only the one of colony 9 remains.
    dao.SaveColony({{7, Units({1, 2})}, {8, {}}, {9, Units({21})}});
    dao.RemoveColony(8);
    dao.RemoveColony(7);
    auto colonies = dao.GetAll();
    ASSERT_EQ(colonies.size(), 1u);
    EXPECT_EQ(colonies[0]->Colony, 9);
    EXPECT_EQ(Read(*colonies[0]), Units({21}));
    EXPECT_EQ(Rows<MonsterColonySpawnUnit>().size(), 1u);
}

TEST_F(MonsterSpawnDAOsTest, FailuresKeepTheListsSavedBefore) {
    MonsterWaveDAO(files.Config()).SaveWave({{1, Units({1, 2})}});
    MonsterColonyDAO(files.Config()).SaveColony({{7, Units({1})}});
    const std::string before = Snapshot();
    // Saving replaces the waves, so wave 1 must still be there after the repeated wave 2 makes the
    // save fail.
    EXPECT_THROW(MonsterWaveDAO(files.Config()).SaveWave({{2, Units({1})}, {2, Units({3})}}),
                 DuplicateKeyError);
    EXPECT_THROW(MonsterColonyDAO(files.Config()).SaveColony({{3, {}}, {3, {}}}),
                 DuplicateKeyError);
    EXPECT_THROW(MonsterColonyDAO(files.Config()).RemoveColony(8), RowNotFoundError);
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace ramparion::DiskData
