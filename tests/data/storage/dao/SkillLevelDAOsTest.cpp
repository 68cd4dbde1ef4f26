// TempleDAO and PlayerSkillDAO: twin find-or-add writes of skill levels by name.
#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "data/storage/dao/PlayerSkillDAO.h"
#include "data/storage/dao/TempleDAO.h"

namespace ramparion::DiskData {
namespace {

using SkillLevelDAOsTest = test::StorageFixture;

// Each DAO lives in its own scope, so it is gone before the rows are read back through a newly
// opened Database.
TEST_F(SkillLevelDAOsTest, FindOrAddByName) {
    {
        TempleDAO temple(files.Config());
        temple.UpdateLevel("GoldBonus", 1);
        // The name is already stored, so the level is replaced: one row with 3, not a second row
        // and not the sum 4.
        temple.UpdateLevel("GoldBonus", 3);
        temple.UpdateLevel("ExpBonus", 2);
    }
    {
        PlayerSkillDAO skills(files.Config());
        skills.UpdateSkillLevel("GoldBonus", 5);
    }
    auto temple = Rows<TempleSkill>();
    ASSERT_EQ(temple.size(), 2u);
    EXPECT_EQ(temple[0]->Name, "GoldBonus");
    EXPECT_EQ(temple[0]->Level, 3);
    EXPECT_EQ(temple[1]->Name, "ExpBonus");
    EXPECT_EQ(temple[1]->Level, 2);
    // GoldBonus is 5 here and 3 in the temple table, so equal names in the two tables do not touch
    // each other.
    auto skills = Rows<PlayerSkill>();
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]->Level, 5);
}

}  // namespace
}  // namespace ramparion::DiskData
