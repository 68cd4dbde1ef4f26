// Tables read by walking their rows, and the lookups the game makes on them.
#include <gtest/gtest.h>

#include "data/config/tables/AdsChainRowSO.h"
#include "data/config/tables/CastleUnlockPlaceSO.h"
#include "data/config/tables/CharacterLevelUpSO.h"
#include "data/config/tables/CharacterSkillValueSO.h"
#include "data/config/tables/DailyRewardRowSO.h"
#include "data/config/tables/GoldMineCollectSO.h"
#include "data/config/tables/MonsterLabSO.h"
#include "data/config/tables/MonsterWaveLimitSO.h"
#include "data/config/tables/TownUnlockPlaceSO.h"
#include "data/config/tables/TutorialStepSO.h"

namespace ramparion {
namespace {

TEST(LookupTablesTest, SkillValueGetByIdMatchesTheSkillAndTakesItsFirstRow) {
    CharacterSkillValueSO table;
    // SkillId is not unique: skill 1 has one row per key. GetById stops at the first, so the
    // Duration row can only be found by walking the rows.
    table.ConvertFromJson(R"([
        {"SkillId": 1, "Key": "Cooldown", "Value": "12.5"},
        {"SkillId": 2, "Key": "Cooldown", "Value": "8"},
        {"SkillId": 1, "Key": "Duration", "Value": "3"}
    ])");
    EXPECT_EQ(table.GetById(1).Key, "Cooldown");
    EXPECT_EQ(table.GetById(1).Value, "12.5");
    EXPECT_EQ(table.GetById(2).Value, "8");
    // A skill without rows throws, in contrast to the level lookup in the next test.
    EXPECT_THROW(table.GetById(3), std::runtime_error);
}

TEST(LookupTablesTest, LevelBandsTakeTheFirstRowHoldingTheLevel) {
    CharacterLevelUpSO table;
    // Level 10 belongs to both of the first two bands. Bounds are inclusive and the earlier row
    // wins, so 10 costs "level*100" and 11 is the first level at "level*200".
    table.ConvertFromJson(R"([
        {"MinLevel": 1, "MaxLevel": 10, "Gold": "level*100"},
        {"MinLevel": 10, "MaxLevel": 50, "Gold": "level*200"},
        {"MinLevel": 51, "MaxLevel": 60, "Gold": "level*300"}
    ])");
    EXPECT_EQ(table.FindByLevel(1)->Gold, "level*100");
    EXPECT_EQ(table.FindByLevel(10)->Gold, "level*100");
    EXPECT_EQ(table.FindByLevel(11)->Gold, "level*200");
    EXPECT_EQ(table.FindByLevel(60)->Gold, "level*300");
    // Outside the bands the result is a null pointer and not an exception, so callers have to test
    // it before use.
    EXPECT_EQ(table.FindByLevel(0), nullptr);
    EXPECT_EQ(table.FindByLevel(61), nullptr);
    EXPECT_EQ(table.MaxLevel(), 60);
    // A table without rows reports 0 as its highest level instead of failing.
    EXPECT_EQ(GoldMineCollectSO().MaxLevel(), 0);
}

TEST(LookupTablesTest, PlaceListsFromCommaCells) {
    CastleUnlockPlaceSO castle;
    // Covers the ways a cell can look: blanks after a comma are ignored, and both an empty text
    // and null mean an empty list, not a list with a zero in it.
    castle.ConvertFromJson(R"([
        {"CastleLevel": 1, "HeroPlaces": "1, 2,3", "LeaderPlaces": "", "TowerPlaces": null},
        {"CastleLevel": 5, "HeroPlaces": "4", "LeaderPlaces": "1", "TowerPlaces": "2,1"}
    ])");
    EXPECT_EQ(castle.Rows()[0].HeroPlaces, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(castle.Rows()[0].LeaderPlaces.empty());
    EXPECT_TRUE(castle.Rows()[0].TowerPlaces.empty());
    // The order of the cell is kept; the places are not sorted.
    EXPECT_EQ(castle.Rows()[1].TowerPlaces, (std::vector<int32_t>{2, 1}));

    TownUnlockPlaceSO town;
    town.ConvertFromJson(R"([{"PlayerLevel": 3, "TownPlaces": "1000,1001, 1"}])");
    EXPECT_EQ(town.Rows()[0].TownPlaces, (std::vector<int32_t>{1000, 1001, 1}));
}

TEST(LookupTablesTest, NameCellsBecomeIds) {
    MonsterWaveLimitSO waves;
    // The name has blanks at both ends and one in the middle, and still resolves to monster 1. A
    // Level of -1 passes through the load unchanged.
    waves.ConvertFromJson(R"([{"WaveNumber": 1, "Step": 1, "Monster": " Turtle Shell ",
                               "TotalMonster": 5, "TimePerStep": 2.5, "Level": -1}])");
    EXPECT_EQ(waves.Rows()[0].MonsterId, 1);
    EXPECT_EQ(waves.Rows()[0].Level, -1);
    EXPECT_FLOAT_EQ(waves.Rows()[0].TimePerStep, 2.5f);

    TutorialStepSO steps;
    steps.ConvertFromJson(R"([{"Id": 16, "Tutorial": "ShowTownBuilding", "IsKey": true,
                               "Message": "Build here"}])");
    // Id is the step's own number, while TutorialId comes from the tutorial's name. The two are
    // separate: step 16 belongs to tutorial 8.
    EXPECT_EQ(steps.GetById(16).TutorialId, 8);
    EXPECT_TRUE(steps.GetById(16).IsKey);

    DailyRewardRowSO daily;
    daily.ConvertFromJson(R"([{"Day": 7, "Resource": "Diamond", "AmountMin": 5, "AmountMax": 9,
                               "MultiFactor": 2}])");
    // The Resource cell holds a name and the row keeps the matching number, here 1 for "Diamond";
    // the same lookup gives 3 for "Rock" below.
    EXPECT_EQ(daily.Rows()[0].ResourceId, 1);

    AdsChainRowSO ads;
    ads.ConvertFromJson(R"([{"Row": 3, "Resource": "Rock", "Amount": 1, "MaxLevel3": 40}])");
    // Row here is a column of the sheet, not the position in the table: the only row, at index 0,
    // has the value 3.
    EXPECT_EQ(ads.Rows()[0].Row, 3);
    EXPECT_EQ(ads.Rows()[0].ResourceId, 3);
    EXPECT_EQ(ads.Rows()[0].MaxLevel3, 40);

    MonsterLabSO lab;
    lab.ConvertFromJson(R"([{"Quality": "Boss", "Row": 2, "Value": "0.15"}])");
    EXPECT_EQ(lab.Rows()[0].Quality, Define::MonsterQuality::Boss);
    EXPECT_EQ(lab.Rows()[0].Row, 2);
}

}  // namespace
}  // namespace ramparion
