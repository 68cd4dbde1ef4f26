/*
 * Checks how the castle defense unit grows, what an upgrade costs and where its archers stand. The
 * fixture fills the character and price tables and seeds one stored row before it loads the
 * singleton, because the load reads that row. The upgrade test follows one unit through memory,
 * storage and a reload, the price test writes the level field directly, and the position test
 * needs no loaded state.
 */
#include "state/GD_CastleDefenseUnit.h"

#include <gtest/gtest.h>

#include "StateFixture.h"
#include "data/storage/records/CastleDefenseUnit.h"

namespace ramparion {
namespace {

using Result = GD_CastleDefenseUnit::ResultEnum;

class GD_CastleDefenseUnitTest : public test::StateFixture {
  protected:
    void SetUp() override {
        CharacterSO::Row archer;
        archer.Id = GD_CastleDefenseUnit::kArcherId;
        for (auto* formula : {&archer.ATK, &archer.ATKSpeed, &archer.CritRate, &archer.CritDMG,
                              &archer.HP, &archer.DEF, &archer.MoveSpeed, &archer.ATKRange})
            *formula = "1";
        // The one formula here that depends on the level, so ATK shows which level an archer was
        // built with: level 2 gives 10*2 = 20.
        archer.ATK = "10*level";
        tables->CharacterSO.SetRows({archer});
        // The two bands meet without a gap: 9 is the last level of the first, 10 the first of the
        // second, and 30 the highest level with a price.
        CastleDefenseUnitLevelUpSO::Row low, high;
        low.MinLevel = 1;
        low.MaxLevel = 9;
        low.Gold = "100*level";
        high.MinLevel = 10;
        high.MaxLevel = 30;
        high.Gold = "1000+level";
        tables->CastleDefenseUnitLevelUpSO.SetRows({low, high});
        // A new game: level 1, archers at level 1 on places 1 and 2.
        auto row = std::make_shared<DiskData::CastleDefenseUnit>();
        row->Level = 1;
        row->ArcherLevel = 1;
        row->ArcherPlaces = {1, 2};
        Seed<DiskData::CastleDefenseUnit>({row});
        unit().LoadFromDb();
    }
    static GD_CastleDefenseUnit& unit() { return GD_CastleDefenseUnit::Instance(); }
};

TEST_F(GD_CastleDefenseUnitTest, UpgradesAddArchersUpToTwelveThenRaiseTheirLevel) {
    ASSERT_EQ(unit().Archers.size(), 2u);
    // Places fill in order, so step 1 opens place 3 and step 10 opens place 12. The unit's own
    // level rises with each step, from 1 to 11, while the archers stay at level 1.
    for (int32_t step = 1; step <= 10; ++step) {
        const auto result = unit().Upgrade();
        EXPECT_EQ(result.Result, Result::Unlock) << step;
        EXPECT_EQ(result.Place, step + 2) << step;
        EXPECT_EQ(result.Level, 1) << step;
    }
    EXPECT_EQ(unit().Level, 11);
    ASSERT_EQ(unit().Archers.size(), 12u);
    EXPECT_EQ(unit().Archers.back().Place, 12);

    // With twelve archers no place is left to open, so the upgrade raises the level shared by the
    // archers and reports -1 as the place.
    const auto levelled = unit().Upgrade();
    EXPECT_EQ(levelled.Result, Result::Upgrade);
    EXPECT_EQ(levelled.Place, -1);
    EXPECT_EQ(levelled.Level, 2);
    EXPECT_EQ(unit().Archers.size(), 12u);
    for (const auto& archer : unit().Archers) {
        EXPECT_EQ(archer.Level(), 2);
        EXPECT_FLOAT_EQ(archer.ATK, 20);
    }
    EXPECT_EQ(unit().Upgrade().Level, 3);

    auto stored = Stored<DiskData::CastleDefenseUnit>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->Level, 13);
    EXPECT_EQ(stored[0]->ArcherLevel, 3);
    EXPECT_EQ(stored[0]->ArcherPlaces,
              (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    // A reload rebuilds the same unit from the row.
    unit().LoadFromDb();
    EXPECT_EQ(unit().Level, 13);
    ASSERT_EQ(unit().Archers.size(), 12u);
    EXPECT_EQ(unit().Archers[11].Place, 12);
    EXPECT_EQ(unit().Archers[11].Level(), 3);
}

TEST_F(GD_CastleDefenseUnitTest, PriceFollowsTheBandOfTheLevel) {
    EXPECT_EQ(unit().GetGoldNeedForLevelUp(), 100);
    // The lower limit belongs to its band: level 10 costs 1000+10 = 1010, not 100*10.
    unit().Level = 10;
    EXPECT_EQ(unit().GetGoldNeedForLevelUp(), 1010);
    EXPECT_FALSE(unit().IsMaxLevel());
    unit().Level = 30;
    EXPECT_TRUE(unit().IsMaxLevel());
    // Past the last band there is no formula to use, and the lookup throws instead of returning a
    // price.
    unit().Level = 31;
    EXPECT_THROW(unit().GetGoldNeedForLevelUp(), std::out_of_range);
}

TEST(GD_CastleDefenseUnitPosition, ArcherPlaces) {
    struct Case {
        int32_t place;
        float x, z;
    };
    // Even places step towards higher x by 1.2 and odd ones towards lower x: place 12 is 11.79 +
    // 6*1.2 = 18.99, place 11 is 11.79 - 5*1.2 = 5.79. From 13 on, x stays at those two ends and z
    // grows by 1.2 per pair.
    const Case cases[] = {{1, 11.79f, 28.45f},  {2, 12.99f, 28.45f},  {3, 10.59f, 28.45f},
                          {11, 5.79f, 28.45f},  {12, 18.99f, 28.45f}, {13, 5.79f, 29.65f},
                          {14, 18.99f, 29.65f}, {15, 5.79f, 30.85f},  {16, 18.99f, 30.85f}};
    for (const auto& c : cases) {
        const auto p = GD_CastleDefenseUnit::ConvertPositionToVector3(c.place);
        EXPECT_NEAR(p.x, c.x, 1e-4) << c.place;
        EXPECT_NEAR(p.y, 2.06f, 1e-4) << c.place;
        EXPECT_NEAR(p.z, c.z, 1e-4) << c.place;
    }
}

}  // namespace
}  // namespace ramparion
