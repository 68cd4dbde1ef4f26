/*
 * Checks the values MonsterSO derives at load, namely collider sizes from the id and asset
 * addresses from the name, and the choice between the two HP formulas. Each test loads its own
 * small table and reads the rows back by id.
 */
#include "data/config/tables/MonsterSO.h"

#include <gtest/gtest.h>

namespace ramparion {
namespace {

TEST(MonsterSOTest, BodySizeById) {
    MonsterSO table;
    // The rows give only id and name, so the sizes below are not read from the text.
    table.ConvertFromJson(R"([
        {"Id": 1, "Name": "Turtle Shell"}, {"Id": 4, "Name": "Bat"},
        {"Id": 11, "Name": "Beholder"}, {"Id": 17, "Name": "Flying Demon"},
        {"Id": 20, "Name": "Werewolf"}, {"Id": 21, "Name": "Colony Wall"}
    ])");
    struct Case {
        int32_t id;
        float radius, height, offset;
    };
    // Columns are id, radius, height and offset. Only some bodies are raised off the ground: 4, 11
    // and 17 have an offset, the others 0.
    const Case cases[] = {{1, 0.5f, 0.6f, 0},   {4, 0.4f, 0.7f, 0.5f}, {11, 0.4f, 0.4f, 1.2f},
                          {17, 1.65f, 5, 0.1f}, {20, 1.44f, 3.6f, 0},  {21, 0.6f, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const MonsterSO::Row& row = table.GetById(c.id);
        EXPECT_FLOAT_EQ(row.SelfColliderRadius, c.radius);
        EXPECT_FLOAT_EQ(row.SelfColliderHeight, c.height);
        EXPECT_FLOAT_EQ(row.SelfColliderOffsetHeight, c.offset);
    }
}

TEST(MonsterSOTest, AvatarAddressDropsSpacesButPrefabKeepsThem) {
    MonsterSO table;
    table.ConvertFromJson(R"([{"Id": 16, "Name": "Rock Golem", "Quality": "Boss",
                               "MoveType": "Ground", "Shield": 3}])");
    const MonsterSO::Row& row = table.GetById(16);
    EXPECT_EQ(row.PrfAddress, "Rock Golem.prefab");
    // The avatar's file name is prefixed and loses the space, while the prefab address keeps the
    // name as written.
    EXPECT_EQ(row.ImageAddress, "Avatar_RockGolem.png");
    EXPECT_EQ(row.Quality, Define::MonsterQuality::Boss);
    EXPECT_EQ(row._additionalData.at("Shield"), 3);
}

TEST(MonsterSOTest, HPFormulaSwitchesAboveMaxLevelHP2) {
    MonsterSO table;
    table.ConvertFromJson(R"([{"Id": 2, "MaxLevelHP2": 10, "HP2": "level*5", "HP": "level*7"}])");
    const MonsterSO::Row& row = table.GetById(2);
    // HP2 applies up to and including MaxLevelHP2, so level 10 still uses it and level 11 is the
    // first to use HP. The formula is returned as text, not evaluated.
    EXPECT_EQ(row.HPFormulaAt(1), "level*5");
    EXPECT_EQ(row.HPFormulaAt(10), "level*5");
    EXPECT_EQ(row.HPFormulaAt(11), "level*7");
}

TEST(MonsterSOTest, UnknownIdFails) {
    MonsterSO table;
    table.ConvertFromJson(R"([{"Id": 2}])");
    EXPECT_THROW(table.GetById(22), std::runtime_error);
}

}  // namespace
}  // namespace ramparion
