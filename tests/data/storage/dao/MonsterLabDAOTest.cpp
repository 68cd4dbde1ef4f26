/*
 * Checks the stored kill counts and weak points of monsters, written by two separate calls that
 * may each create the row. A batch of kills is written as a whole or not at all.
 */
#include "data/storage/dao/MonsterLabDAO.h"

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "data/storage/DuplicateKeyError.h"

namespace ramparion::DiskData {
namespace {

using MonsterLabDAOTest = test::StorageFixture;

GameData::MonsterInLab Kills(int monster, int64_t kills, int weakPoint = 0) {
    GameData::MonsterInLab m;
    m.MonsterId = monster;
    m.NumOfKills = kills;
    m.WeakPoint = weakPoint;
    return m;
}

std::vector<std::tuple<int, int64_t, int>> Stored(std::vector<std::shared_ptr<MonsterLab>> rows) {
    std::vector<std::tuple<int, int64_t, int>> out;
    for (const auto& r : rows) out.emplace_back(r->MonsterId, r->NumOfKills, r->WeakPoint);
    return out;
}

TEST_F(MonsterLabDAOTest, WeakPointsAndKills) {
    MonsterLabDAO dao(files.Config());
    dao.ApplyWeakPoint(3, 2);  // added with no kills
    // Monster 3 exists with weak point 2, so 40 kills are set and the 9 is ignored. Monster 5 is
    // new and starts with weak point 1.
    dao.SaveKillToDisk({Kills(3, 40, 9), Kills(5, 7, 1)});
    dao.ApplyWeakPoint(5, 2);
    // Kills keep the stored weak point; a new monster brings its own.
    EXPECT_EQ(Stored(dao.GetAll()),
              (std::vector<std::tuple<int, int64_t, int>>{{3, 40, 2}, {5, 7, 2}}));
}

TEST_F(MonsterLabDAOTest, TheSameNewMonsterTwiceRaisesAndWritesNothing) {
    MonsterLabDAO dao(files.Config());
    dao.SaveKillToDisk({Kills(1, 1)});
    const std::string before = Snapshot();
    // Monster 1 could be updated by itself, but the repeated new monster 2 undoes that change too,
    // leaving its kills at 1.
    EXPECT_THROW(dao.SaveKillToDisk({Kills(1, 5), Kills(2, 1), Kills(2, 3)}), DuplicateKeyError);
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace ramparion::DiskData
