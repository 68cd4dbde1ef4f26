/*
 * Checks the castle's level, the places that level opens, its price and the coordinates of places.
 * Most tests seed a stored row at a chosen level and load the singleton from it. Loading applies
 * the unlock rows already reached, but after a level change the new places appear only once
 * CalculatePlacesUnlock is called, and leader positions depend on that list. The other converters
 * are static functions of the place number and are tested without the fixture.
 */
#include "state/GD_Castle.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "StateFixture.h"
#include "data/storage/records/Castle.h"
#include "state/NotImplementedError.h"

namespace ramparion {
namespace {

class GD_CastleTest : public test::StateFixture {
  protected:
    void SetUp() override {
        CharacterSO::Row castle;
        castle.Id = GD_Castle::kCastleId;
        for (auto* formula : {&castle.ATK, &castle.ATKSpeed, &castle.CritRate, &castle.CritDMG,
                              &castle.HP, &castle.DEF, &castle.MoveSpeed, &castle.ATKRange})
            *formula = "1";
        castle.HP = "1000*level";
        tables->CharacterSO.SetRows({castle});
        // Levels without a row of their own open nothing new. The 0 and -1 stand for no place, and
        // place 2 is listed again at level 5 so that a repeat can be told from a new place.
        tables->CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1.SetRows(
            {Places(2, {1, 2}, {1}, {0}), Places(3, {3, -1}, {}, {1, 2}),
             Places(5, {4, 2}, {2}, {3}), Places(7, {5}, {3}, {4})});
        CastleLevelUpSO::Row band;
        band.MinLevel = 1;
        band.MaxLevel = 10;
        band.Gold = "50*level";
        tables->CastleLevelUpSO.SetRows({band});
    }
    static CastleUnlockPlaceSO::Row Places(int32_t level, std::vector<int32_t> heroes,
                                           std::vector<int32_t> leaders,
                                           std::vector<int32_t> towers) {
        CastleUnlockPlaceSO::Row row;
        row.CastleLevel = level;
        row.HeroPlaces = std::move(heroes);
        row.LeaderPlaces = std::move(leaders);
        row.TowerPlaces = std::move(towers);
        return row;
    }
    // Replaces the state of the singleton through storage, so a test must call this before it
    // reads or changes the castle.
    void LoadAtLevel(int32_t level) {
        auto row = std::make_shared<DiskData::Castle>();
        row->Level = level;
        Seed<DiskData::Castle>({row});
        castle().LoadFromDb();
    }
    static GD_Castle& castle() { return GD_Castle::Instance(); }
};

TEST_F(GD_CastleTest, LevelBelowTheFirstRowUnlocksNothing) {
    LoadAtLevel(1);
    EXPECT_TRUE(castle().HeroPlacesUnlocked.empty());
    EXPECT_TRUE(castle().LeaderPlacesUnlocked.empty());
    EXPECT_TRUE(castle().TowerPlacesUnlocked.empty());
    EXPECT_EQ(castle().Castle.Type, Define::CharacterType::Castle);
    EXPECT_EQ(castle().Castle.Place, 1);
}

TEST_F(GD_CastleTest, LoadUnlocksEveryReachedRowSkippingZeroAndNegativePlaces) {
    // Level 4 has no row, so the rows for levels 2 and 3 count. Heroes 1, 2, 3 and -1 become 1, 2,
    // 3, and towers 0, 1, 2 become 1, 2.
    LoadAtLevel(4);
    EXPECT_EQ(castle().HeroPlacesUnlocked, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(castle().LeaderPlacesUnlocked, (std::vector<int32_t>{1}));
    EXPECT_EQ(castle().TowerPlacesUnlocked, (std::vector<int32_t>{1, 2}));
    EXPECT_FLOAT_EQ(castle().Castle.HP, 4000);
}

TEST_F(GD_CastleTest, LevelUpReturnsOnlyTheNewPlacesAndIsSaved) {
    LoadAtLevel(4);
    int32_t raised = 0;
    // The listener refers to a local of this test, so it must be gone before the test returns; the
    // reload further down drops it.
    castle().OnLevelUp.Add([&](int32_t level) { raised = level; });
    castle().UpdateLevel(7);
    EXPECT_EQ(raised, 7);
    EXPECT_FLOAT_EQ(castle().Castle.HP, 7000);
    EXPECT_EQ(Stored<DiskData::Castle>().front()->Level, 7);

    // Going from 4 to 7 passes the rows for levels 5 and 7. Their hero places are 4, 2 and 5, and
    // 2 is left out because it was open already.
    const auto opened = castle().CalculatePlacesUnlock();
    EXPECT_EQ(opened.HeroPlacesUnlock, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(opened.LeaderPlacesUnlock, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(opened.TowerPlacesUnlock, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(castle().HeroPlacesUnlocked, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // The first call moved the new places into the unlocked lists, so a second call at the same
    // level finds nothing to report.
    EXPECT_EQ(castle().CalculatePlacesUnlock(), GameData::CastleUnlockPlace{});

    // A reload drops the listeners.
    castle().LoadFromDb();
    raised = 0;
    castle().UpdateLevel(8);
    EXPECT_EQ(raised, 0);
}

TEST_F(GD_CastleTest, PriceAndMaxLevel) {
    LoadAtLevel(3);
    EXPECT_EQ(castle().GetGoldNeedForLevelUp(), 150);
    EXPECT_FALSE(castle().IsMaxLevel());
    // The upper limit of the only band counts as the maximum, although the band still has a price
    // formula for it.
    castle().UpdateLevel(10);
    EXPECT_TRUE(castle().IsMaxLevel());
}

TEST_F(GD_CastleTest, LeaderPositionsDependOnTheUnlockedCount) {
    LoadAtLevel(2);
    // With one leader place unlocked, the place number makes no difference: 1 and 3 both land in
    // the middle.
    EXPECT_FLOAT_EQ(GD_Castle::ConvertPositionToVector3ForLeaderPlace(1).x, 12.5f);
    EXPECT_FLOAT_EQ(GD_Castle::ConvertPositionToVector3ForLeaderPlace(3).x, 12.5f);
    castle().UpdateLevel(5);
    // Without this call the list would still hold one leader place and the middle position would
    // come back.
    castle().CalculatePlacesUnlock();
    EXPECT_FLOAT_EQ(GD_Castle::ConvertPositionToVector3ForLeaderPlace(1).x, 11.2f);
    const auto second = GD_Castle::ConvertPositionToVector3ForLeaderPlace(2);
    EXPECT_FLOAT_EQ(second.x, 14.1f);
    EXPECT_FLOAT_EQ(second.y, 0.f);
    EXPECT_FLOAT_EQ(second.z, 35.6f);
    try {
        // The message is compared as well as the type, so the call sits in a try block, and
        // ADD_FAILURE is reached only if nothing is thrown.
        GD_Castle::ConvertPositionToVector3ForLeaderPlace(3);
        ADD_FAILURE();
    } catch (const NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "not impletement leader place > 2");
    }
    // Level 7 adds the third leader place. From then on even place 1 throws, with a message about
    // the number unlocked instead of the place asked for.
    castle().UpdateLevel(7);
    castle().CalculatePlacesUnlock();
    try {
        GD_Castle::ConvertPositionToVector3ForLeaderPlace(1);
        ADD_FAILURE();
    } catch (const NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "not impletement leader place unlock > 2");
    }
    // Three places are still unlocked here, yet the error is out_of_range, so the check for places
    // below 1 comes before the one on the count.
    EXPECT_THROW(GD_Castle::ConvertPositionToVector3ForLeaderPlace(0), std::out_of_range);
}

// Holds a plain function pointer, which works because the converters are static; one loop can then
// run all three kinds.
struct PositionCase {
    const char* kind;
    engine::Vector3 (*convert)(int32_t);
    int32_t place;
    float x, y, z;
};

TEST(GD_CastlePosition, PlacesOnTheField) {
    // Heroes stand in rows of five, 2.4 apart, with even places towards higher x and odd ones
    // towards lower x. Place 7 is in the second row, one step down: 12.5 - 2.4 = 10.1, with z 1.6
    // less. Towers alternate between two x values and gain 3 in z per pair. Town places 1000 and
    // 1001 share an x of their own, apart from the low numbers.
    const PositionCase cases[] = {
        {"hero", GD_Castle::ConvertPositionToVector3ForHeroPlace, 1, 12.5f, 2.05f, 31.6f},
        {"hero", GD_Castle::ConvertPositionToVector3ForHeroPlace, 2, 14.9f, 2.05f, 31.6f},
        {"hero", GD_Castle::ConvertPositionToVector3ForHeroPlace, 5, 7.7f, 2.05f, 31.6f},
        {"hero", GD_Castle::ConvertPositionToVector3ForHeroPlace, 6, 12.5f, 2.05f, 30.f},
        {"hero", GD_Castle::ConvertPositionToVector3ForHeroPlace, 7, 10.1f, 2.05f, 30.f},
        {"hero", GD_Castle::ConvertPositionToVector3ForHeroPlace, 10, 17.3f, 2.05f, 30.f},
        {"tower", GD_Castle::ConvertPositionToVector3ForTowerPlace, 1, 18.5f, 0.f, 35.f},
        {"tower", GD_Castle::ConvertPositionToVector3ForTowerPlace, 2, 6.5f, 0.f, 35.f},
        {"tower", GD_Castle::ConvertPositionToVector3ForTowerPlace, 3, 18.5f, 0.f, 38.f},
        {"tower", GD_Castle::ConvertPositionToVector3ForTowerPlace, 4, 6.5f, 0.f, 38.f},
        {"town", GD_Castle::ConvertPositionToVector3ForTownPlace, 1001, 16.82f, 0.f, 21.f},
        {"town", GD_Castle::ConvertPositionToVector3ForTownPlace, 1000, 16.82f, 0.f, 15.69f},
        {"town", GD_Castle::ConvertPositionToVector3ForTownPlace, 1, 8.f, 0.f, 21.f},
        {"town", GD_Castle::ConvertPositionToVector3ForTownPlace, 3, 8.f, 0.f, 11.f},
    };
    for (const auto& c : cases) {
        const auto p = c.convert(c.place);
        EXPECT_NEAR(p.x, c.x, 1e-4) << c.kind << " " << c.place;
        EXPECT_NEAR(p.y, c.y, 1e-4) << c.kind << " " << c.place;
        EXPECT_NEAR(p.z, c.z, 1e-4) << c.kind << " " << c.place;
    }
}

TEST(GD_CastlePosition, PlacesBelowOneThrow) {
    try {
        GD_Castle::ConvertPositionToVector3ForHeroPlace(0);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "position need >= 1");
    }
    EXPECT_THROW(GD_Castle::ConvertPositionToVector3ForTowerPlace(0), std::out_of_range);
    EXPECT_THROW(GD_Castle::ConvertPositionToVector3ForTownPlace(-1), std::out_of_range);
}

}  // namespace
}  // namespace ramparion
