/*
 * Pins down the colours, sizes and shapes that the battlefield palette gives to units, monsters
 * and town buildings. The first tests and the town building test ask the palette directly and need
 * no engine, since colours and sizes come back as plain values. The two dressing tests start an
 * application, create bare objects, let the palette put a shape on them and read that shape back.
 * Nothing is drawn here, so they check what a shape was told to show, not pixels. Expected colours
 * mostly come from the palette itself, so retuning a shade breaks a test only when it upsets a
 * relation between colours.
 */
#include "screens/battlefield/BattlefieldPalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace ramparion {
namespace {

using CT = Define::CharacterType;
using El = Define::Elemental;

TEST(BattlefieldPaletteTest, ElementsAndKindsReadApart) {
    const std::vector<engine::Color> colours = {
        BattlefieldPalette::ForElement(El::None),
        BattlefieldPalette::ForElement(El::Berum),
        BattlefieldPalette::ForElement(El::Cendis),
        BattlefieldPalette::ForElement(El::Ocus),
        BattlefieldPalette::ForElement(El::Thera),
        BattlefieldPalette::ForUnit(CT::Castle, El::None),
        BattlefieldPalette::ForUnit(CT::CastleArcher, El::None),
        BattlefieldPalette::ForMonster(Define::MonsterQuality::Normal),
        BattlefieldPalette::ForMonster(Define::MonsterQuality::Boss),
        BattlefieldPalette::ForMonster(Define::MonsterQuality::Wall),
        BattlefieldPalette::Lane(),
        BattlefieldPalette::Field(),
        BattlefieldPalette::Sky(),
    };
    // Visits each unordered pair once, 78 for these 13 colours. The test is exact inequality, so
    // two barely different shades pass. A failure prints positions in the list, counted from 0: "5
    // and 10" means the castle and the lane.
    for (size_t i = 0; i < colours.size(); ++i)
        for (size_t j = i + 1; j < colours.size(); ++j)
            EXPECT_NE(colours[i], colours[j]) << i << " and " << j;
}

TEST(BattlefieldPaletteTest, PlayerUnitsWearTheirElement) {
    struct Case {
        CT type;
        El element;
        engine::Color expected;
    };
    const engine::Color cendis = BattlefieldPalette::ForElement(El::Cendis);
    // The castle, archer and monster rows pass Cendis on purpose: they match only if the element
    // is ignored for those kinds.
    for (const Case& c : std::vector<Case>{
             {CT::Hero, El::Cendis, cendis},
             {CT::Leader, El::Cendis, cendis},
             {CT::Tower, El::Cendis, cendis},
             // The archers and the castle are the castle's, whatever their record says.
             {CT::CastleArcher, El::Cendis,
              BattlefieldPalette::ForUnit(CT::CastleArcher, El::None)},
             {CT::Castle, El::Cendis, BattlefieldPalette::ForUnit(CT::Castle, El::None)},
             {CT::Monster, El::Cendis,
              BattlefieldPalette::ForMonster(Define::MonsterQuality::Normal)},
             {CT::ColonyWall, El::None,
              BattlefieldPalette::ForMonster(Define::MonsterQuality::Wall)},
         })
        EXPECT_EQ(BattlefieldPalette::ForUnit(c.type, c.element), c.expected)
            << static_cast<int>(c.type);

    // A summoned unit is a paler shade of its element, so it reads apart from the leader.
    engine::Color summon = BattlefieldPalette::ForUnit(CT::SummonUnit, El::Cendis);
    EXPECT_NE(summon, cendis);
    // The channel sum stands in for lightness. Inequality alone would also accept a darker shade.
    EXPECT_GT(summon.r + summon.g + summon.b, cendis.r + cendis.g + cendis.b);
}

TEST(BattlefieldPaletteTest, SizeFollowsColliderAndBossesStandLarger) {
    // The collider's radius becomes a full width: 0.5 gives 1 in x and z, while the height 2.2 is
    // taken unchanged.
    EXPECT_EQ(BattlefieldPalette::UnitSize(CT::Hero, 0.5f, 2.2f), (engine::Vector3{1, 2.2f, 1}));
    // No collider size: the kind's usual size, never zero.
    engine::Vector3 fallback = BattlefieldPalette::UnitSize(CT::Hero, 0, 0);
    EXPECT_GT(fallback.x, 0);
    EXPECT_GT(fallback.y, 0);

    engine::Vector3 normal =
        BattlefieldPalette::MonsterSize(Define::MonsterQuality::Normal, 0.5f, 1);
    // Same collider as the normal monster, so any difference in size comes from the quality alone.
    engine::Vector3 boss = BattlefieldPalette::MonsterSize(Define::MonsterQuality::Boss, 0.5f, 1);
    EXPECT_EQ(normal, (engine::Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(boss.x, normal.x * BattlefieldPalette::kBossScale);
    EXPECT_FLOAT_EQ(boss.y, normal.y * BattlefieldPalette::kBossScale);

    EXPECT_EQ(BattlefieldPalette::ShapeOf(CT::Tower), engine::ShapeKind::Box);
    EXPECT_EQ(BattlefieldPalette::ShapeOf(CT::ColonyWall), engine::ShapeKind::Box);
    EXPECT_EQ(BattlefieldPalette::ShapeOf(CT::Hero), engine::ShapeKind::Capsule);
}

TEST(BattlefieldPaletteTest, DressedUnitIsItsPictureOnItsElementsRing) {
    engine::Application app;
    engine::GameObject* go = engine::GameObject::Create("Unit");
    engine::ShapeRenderer* shape = BattlefieldPalette::DressUnit(
        *go, CT::Tower, El::Ocus, "Frozen Tower", "Frozen Tower.prefab", 0.8f, 3);
    EXPECT_EQ(shape->pictureName(), "Frozen Tower.prefab");
    // The height passed in is 3, so a picture height simply copied from it would fail here.
    EXPECT_FLOAT_EQ(shape->pictureHeight(), 3.2f);  // as wide as the collider, about square
    EXPECT_EQ(shape->ring(), BattlefieldPalette::ForElement(El::Ocus));
    // Without the picture font it is the kind's shape with initials.
    EXPECT_EQ(shape->kind(), engine::ShapeKind::Box);
    // The initials match the display name "Frozen Tower", one letter a word.
    EXPECT_EQ(shape->initials(), "FT");
    EXPECT_EQ(shape->color(), BattlefieldPalette::ForElement(El::Ocus));
    // Half of the height 3, which puts the shape's base at the object's origin, on the ground.
    EXPECT_FLOAT_EQ(shape->center().y, 1.5f);

    // The castle's own units and monsters stand on no element ring; bosses stand larger.
    EXPECT_FALSE(BattlefieldPalette::RingOf(CT::CastleArcher, El::Thera).has_value());
    EXPECT_FALSE(BattlefieldPalette::RingOf(CT::Hero, El::None).has_value());
    engine::ShapeRenderer* normal = BattlefieldPalette::DressMonster(
        *engine::GameObject::Create("Golem"), Define::MonsterQuality::Normal, "Rock Golem",
        "Rock Golem.prefab", 0.5f, 1.2f);
    engine::ShapeRenderer* boss = BattlefieldPalette::DressMonster(
        *engine::GameObject::Create("Boss"), Define::MonsterQuality::Boss, "Rock Golem",
        "Rock Golem.prefab", 0.5f, 1.2f);
    EXPECT_FALSE(boss->ring().has_value());
    EXPECT_EQ(boss->color(), BattlefieldPalette::ForMonster(Define::MonsterQuality::Boss));
    // The centre must follow the enlarged size. Half of the unscaled 1.2 would sink a larger boss
    // into the ground.
    EXPECT_FLOAT_EQ(boss->center().y, boss->size().y * 0.5f);
    EXPECT_FLOAT_EQ(boss->pictureHeight(),
                    normal->pictureHeight() * BattlefieldPalette::kBossScale);
}

TEST(BattlefieldPaletteTest, TownBuildingsReadApartFromEachOtherAndTheirSurroundings) {
    using B = Define::Building;
    const B kinds[] = {B::GoldMine, B::Storage,         B::MonsterLab,
                       B::Temple,   B::InnovationHouse, B::None};
    std::vector<engine::Color> colours = {
        BattlefieldPalette::Field(),  BattlefieldPalette::Lane(),
        BattlefieldPalette::Sky(),    BattlefieldPalette::ForUnit(CT::Castle, El::None),
        BattlefieldPalette::Worker(),
    };
    // Taken before the buildings are appended, so it is 5 and marks where they begin.
    const size_t surroundings = colours.size();
    for (B kind : kinds) colours.push_back(BattlefieldPalette::ForBuilding(kind));
    // Apart by more than the eye's tolerance in at least one channel, not merely unequal.
    auto apart = [](engine::Color a, engine::Color b) {
        // The widest channel gap decides, and 0.1 is about 26 steps of 255. Colours differing by
        // 0.05 in all three channels still count as too close.
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.1f;
    };
    // Each building is compared with the five surroundings and the buildings before it, 45 pairs
    // in all. The surroundings are not compared with one another.
    for (size_t i = surroundings; i < colours.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            EXPECT_TRUE(apart(colours[i], colours[j])) << i << " and " << j;

    float tallest = 0;
    for (B kind : kinds) {
        engine::Vector3 size = BattlefieldPalette::BuildingSize(kind);
        EXPECT_GT(size.x, 1.0f) << static_cast<int>(kind);
        EXPECT_GT(size.y, 1.0f) << static_cast<int>(kind);
        // Narrower than the 5 units between neighbouring town places.
        EXPECT_LT(size.x, 4.0f) << static_cast<int>(kind);
        tallest = std::max(tallest, size.y);
    }
    // Holds only while the kinds above include the tallest one the palette knows, so a new, taller
    // building has to be added to that list too.
    EXPECT_FLOAT_EQ(BattlefieldPalette::TallestBuilding(), tallest);
}

TEST(BattlefieldPaletteTest, DressedBuildingStandsOnItsPlaceInItsKindsColour) {
    engine::Application app;
    engine::ShapeRenderer* mine = BattlefieldPalette::DressBuilding(
        *engine::GameObject::Create("Mine"), Define::Building::GoldMine, "Gold Mine",
        "Gold Mine.prefab");
    EXPECT_EQ(mine->pictureName(), "Gold Mine.prefab");
    // The picture may rise above the box but not fall short of it.
    EXPECT_GE(mine->pictureHeight(), mine->size().y);
    EXPECT_EQ(mine->kind(), engine::ShapeKind::Box);
    EXPECT_EQ(mine->initials(), "GM");
    EXPECT_EQ(mine->color(), BattlefieldPalette::ForBuilding(Define::Building::GoldMine));
    EXPECT_EQ(mine->size(), BattlefieldPalette::BuildingSize(Define::Building::GoldMine));
    EXPECT_FLOAT_EQ(mine->center().y, mine->size().y * 0.5f);
}

}  // namespace
}  // namespace ramparion
