/*
 * Exercises the level counts kept per game mode: a repeated update overwrites the count of its
 * level, and the same level number in another mode is separate. Older levels are pruned as the
 * level number rises.
 */
#include "data/storage/dao/AppmetricaDAO.h"

#include <gtest/gtest.h>

#include "StorageFixture.h"

namespace ramparion::DiskData {
namespace {

using AppmetricaDAOTest = test::StorageFixture;

// Keeps the stored order, so the comparison with an ascending list checks the order as well as the
// set.
std::vector<int32_t> Numbers(const Appmetrica& mode) {
    std::vector<int32_t> out;
    for (const auto& l : mode.Levels) out.push_back(l->LevelNumber);
    return out;
}

TEST_F(AppmetricaDAOTest, CountsAreSetPerModeAndLevel) {
    AppmetricaDAO dao(files.Config());
    dao.UpdateLevelCount("wave", 3, 1);
    dao.UpdateLevelCount("wave", 3, 2);
    dao.UpdateLevelCount("worldmap", 3, 5);
    auto wave = dao.Find("wave");
    ASSERT_EQ(wave->Levels.size(), 1u);
    EXPECT_EQ(wave->Levels[0]->LevelCount, 2);
    EXPECT_EQ(dao.Find("worldmap")->Levels[0]->LevelCount, 5);
}

TEST_F(AppmetricaDAOTest, KeepsTheFiftyLatestLevels) {
    AppmetricaDAO dao(files.Config());
    for (int level = 1; level <= 119; ++level) dao.UpdateLevelCount("wave", level, 1);
    dao.UpdateLevelCount("wave", 120, 1);
    std::vector<int32_t> expected;
    // With level 120 current, the fifty kept are 120 - 50 + 1 = 71 up to 120.
    for (int level = 71; level <= 120; ++level) expected.push_back(level);
    EXPECT_EQ(Numbers(*dao.Find("wave")), expected);
    // Pruned entries leave their table too.
    EXPECT_EQ(Rows<AppmetricaLevel>().size(), 50u);
    // Levels above the current one are kept.
    dao.UpdateLevelCount("wave", 60, 9);
    // Level 60 was pruned earlier, so it is added again: the 50 entries from 71 to 120 stay and it
    // makes 51.
    EXPECT_EQ(Numbers(*dao.Find("wave")).size(), 51u);
}

}  // namespace
}  // namespace ramparion::DiskData
