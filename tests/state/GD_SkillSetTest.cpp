/*
 * Checks the point budgets and skill levels of the player skills and the temple skills, which
 * share one pattern: points earned from the player's level minus the levels already bought. SetUp
 * fills both skill tables and stores a level 1 player; a test then adds skill rows, adjusts the
 * configuration and calls LoadAll. Points are not read from a stored total but counted again on
 * load, so the tests compare the live numbers with those after a reload.
 */
#include "state/GD_SkillSet.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "StateFixture.h"
#include "data/storage/records/Player.h"
#include "data/storage/records/PlayerSkill.h"
#include "data/storage/records/TempleSkill.h"
#include "state/GD_Player.h"
#include "state/GD_PlayerSkill.h"
#include "state/GD_Temple.h"

namespace ramparion {
namespace {

class GD_SkillSetTest : public test::StateFixture {
  protected:
    void SetUp() override {
        // The required levels 0, 5 and 12 form the three tiers the load expects; 12 appears twice
        // but counts as one tier. The formulas use a comma as the decimal mark.
        tables->PlayerSkillSO.SetRows(
            {PlayerRow("ATK", "level*2", 0), PlayerRow("HP", "level*3", 5),
             PlayerRow("SkillCountdown", "level", 12), PlayerRow("Gold", "level+0,5", 12)});
        tables->TempleSkillSO.SetRows({TempleRow("Crit", "level*1,5"), TempleRow("Def", "level")});
        StoredPlayer(1);
    }
    static PlayerSkillSO::Row PlayerRow(std::string name, std::string value, int32_t required) {
        PlayerSkillSO::Row row;
        row.Name = std::move(name);
        row.Value = std::move(value);
        row.RequiredPlayerLevel = required;
        return row;
    }
    static TempleSkillSO::Row TempleRow(std::string name, std::string value) {
        TempleSkillSO::Row row;
        row.Name = std::move(name);
        row.Value = std::move(value);
        return row;
    }
    void StoredPlayer(int32_t level) {
        Database db = Db();
        db.Write([&] {
            db.RemoveAll<DiskData::Player>();
            auto row = std::make_shared<DiskData::Player>();
            row->Level = level;
            row->CurrentWave = 1;
            db.Add(row);
        });
    }
    // Works for both skill records, as each has a Name and a Level. It adds a row without removing
    // others and has to run before the load that should see it.
    template <class T>
    void StoredLevel(const std::string& name, int32_t level) {
        auto row = std::make_shared<T>();
        row->Name = name;
        row->Level = level;
        Seed<T>({row});
    }
    // The player goes first because the point totals of both skill sets depend on its level.
    static void LoadAll() {
        GD_Player::Instance().LoadFromDb();
        GD_PlayerSkill::Instance().LoadFromDb();
        GD_Temple::Instance().LoadFromDb();
    }
};

TEST_F(GD_SkillSetTest, PointsAreTheEarnedTotalMinusTheLevelsBought) {
    SetGameConfig({{"SkillPoint_MaxPlayerLevelGet", "30"},
                   {"SkillPoint_MaxLevelPerOne", "10"},
                   {"TemplePoint_FromPlayerLevelGet", "20"}});
    StoredPlayer(45);
    StoredLevel<DiskData::PlayerSkill>("ATK", 7);
    StoredLevel<DiskData::PlayerSkill>("HP", 5);
    StoredLevel<DiskData::TempleSkill>("Crit", 4);
    LoadAll();
    auto& skills = GD_PlayerSkill::Instance();
    // Skill points stop growing at level 30, so level 45 earns 30, and 30 - (7 + 5) leaves 18.
    // Temple points start above level 20: 45 - 20 = 25, and 25 - 4 leaves 21.
    EXPECT_EQ(skills.TotalSkillPoint(), 30);
    EXPECT_EQ(skills.SkillPoint, 18);
    EXPECT_EQ(GD_Temple::Instance().TotalTemplePoint(), 25);
    EXPECT_EQ(GD_Temple::Instance().TemplePoint, 21);
    EXPECT_FLOAT_EQ(skills.PlayerSkills.at("ATK").Value, 14.0f);
    EXPECT_FLOAT_EQ(GD_Temple::Instance().TempleSkills.at("Crit").Value, 6.0f);
}

TEST_F(GD_SkillSetTest, ATableSkillWithoutARowIsListedAtZero) {
    StoredLevel<DiskData::PlayerSkill>("ATK", 1);
    LoadAll();
    const auto& skills = GD_PlayerSkill::Instance().PlayerSkills;
    ASSERT_EQ(skills.size(), 4u);
    EXPECT_EQ(skills.at("Gold").Level, 0);
    // The formula "level+0,5" would give 0.5 at level 0; a skill that has not been bought must
    // count as 0 instead.
    EXPECT_FLOAT_EQ(skills.at("Gold").Value, 0.0f);
    EXPECT_THROW(skills.at("Nope"), std::out_of_range);
    EXPECT_EQ(GD_Temple::Instance().TempleSkills.size(), 2u);
}

TEST_F(GD_SkillSetTest, LoadSetsTheTierLevelsAndTheCap) {
    LoadAll();
    EXPECT_EQ(GD_PlayerSkill::MaxLevelPerOne, 10);
    EXPECT_EQ(GD_PlayerSkill::PlayerLevelRequiredInTier2, 5);
    EXPECT_EQ(GD_PlayerSkill::PlayerLevelRequiredInTier3, 12);
    // With only the required levels 0 and 5 there is no third tier, and the load throws rather
    // than keep going without one.
    tables->PlayerSkillSO.SetRows({PlayerRow("ATK", "level", 0), PlayerRow("HP", "level", 5)});
    EXPECT_THROW(GD_PlayerSkill::Instance().LoadFromDb(), std::runtime_error);
}

// Around both thresholds, the points a level-up grants live match what a reload counts.
TEST_F(GD_SkillSetTest, LiveAndReloadedPointsAgreeAcrossLevelUps) {
    SetGameConfig({{"SkillPoint_MaxPlayerLevelGet", "3"},
                   {"SkillPoint_MaxLevelPerOne", "10"},
                   {"TemplePoint_FromPlayerLevelGet", "2"}});
    LoadAll();
    auto& player = GD_Player::Instance();
    auto& skills = GD_PlayerSkill::Instance();
    auto& temple = GD_Temple::Instance();
    // Spends the single point of level 1, so every later total also has a bought level to
    // subtract.
    GD_PlayerSkill::Instance().IncreaseSkillLevel("ATK");
    for (int32_t level = 2; level <= 6; ++level) {
        // Below level 10 a gain of 100 is exactly one level, so each round crosses one level
        // boundary.
        player.IncreaseEXPOnlyInMemory(100);
        ASSERT_EQ(player.Level, level);
        const int32_t liveSkill = skills.SkillPoint;
        const int32_t liveTemple = temple.TemplePoint;
        // The level must be saved before LoadAll, or the load would bring back the old one. The
        // load also drops the player's level listeners, so the next round passes only if points
        // are still granted live after a reload.
        player.UpdateResourceInMemToDb();
        LoadAll();
        EXPECT_EQ(skills.SkillPoint, liveSkill) << "level " << level;
        EXPECT_EQ(temple.TemplePoint, liveTemple) << "level " << level;
    }
    // Skill points are capped at 3 with one spent; temple points are level 6 minus the threshold
    // of 2.
    EXPECT_EQ(skills.SkillPoint, 3 - 1);
    EXPECT_EQ(temple.TemplePoint, 6 - 2);
}

TEST_F(GD_SkillSetTest, IncreaseSkillLevelSpendsAPointAndSaves) {
    StoredPlayer(10);
    LoadAll();
    auto& temple = GD_Temple::Instance();
    // SetGameConfig replaces the whole table, so the unchanged keys are repeated. The temple must
    // load again to count with the new threshold: 10 - 5 = 5 points.
    SetGameConfig({{"SkillPoint_MaxPlayerLevelGet", "30"},
                   {"SkillPoint_MaxLevelPerOne", "10"},
                   {"TemplePoint_FromPlayerLevelGet", "5"}});
    temple.LoadFromDb();
    ASSERT_EQ(temple.TemplePoint, 5);
    temple.IncreaseSkillLevel("Crit");
    temple.IncreaseSkillLevel("Crit");
    EXPECT_EQ(temple.TemplePoint, 3);
    EXPECT_EQ(temple.TempleSkills.at("Crit").Level, 2);
    EXPECT_FLOAT_EQ(temple.TempleSkills.at("Crit").Value, 3.0f);
    temple.LoadFromDb();
    EXPECT_EQ(temple.TempleSkills.at("Crit").Level, 2);
    EXPECT_EQ(temple.TemplePoint, 3);
    EXPECT_THROW(temple.IncreaseSkillLevel("Unknown"), std::out_of_range);
    // The unknown name throws before a point is taken.
    EXPECT_EQ(temple.TemplePoint, 3);
}

TEST_F(GD_SkillSetTest, ResetGivesBackEveryPoint) {
    StoredPlayer(8);
    StoredLevel<DiskData::PlayerSkill>("ATK", 3);
    LoadAll();
    EXPECT_EQ(GD_PlayerSkill::Instance().SkillPoint, 5);
    GD_PlayerSkill::Instance().Reset();
    EXPECT_EQ(GD_PlayerSkill::Instance().SkillPoint, 8);
    auto rows = Stored<DiskData::PlayerSkill>();
    // Only ATK had a row before; the reset leaves one row at level 0 for each skill in the table,
    // with ATK still first.
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& row : rows) EXPECT_EQ(row->Level, 0) << row->Name;
    EXPECT_EQ(rows.front()->Name, "ATK");
}

TEST_F(GD_SkillSetTest, AStoredSkillTheTableDoesNotKnowIsAClearError) {
    StoredLevel<DiskData::TempleSkill>("Gone", 1);
    GD_Player::Instance().LoadFromDb();
    try {
        GD_Temple::Instance().LoadFromDb();
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        // The message must name the offending skill, so that a mismatch between save and table can
        // be traced.
        EXPECT_NE(std::string(e.what()).find("Gone"), std::string::npos);
    }
}

}  // namespace
}  // namespace ramparion
