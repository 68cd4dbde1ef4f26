// Post-load hooks of the smaller tables: each derived field from the row it is read with.
#include <gtest/gtest.h>

#include "data/config/tables/CastleSO.h"
#include "data/config/tables/CharacterSkillSO.h"
#include "data/config/tables/ElementalSO.h"
#include "data/config/tables/InnovationHouseFeatureSO.h"
#include "data/config/tables/PlayerSkillSO.h"
#include "data/config/tables/TempleSkillSO.h"
#include "data/config/tables/TownBuildingSO.h"

namespace ramparion {
namespace {

TEST(DerivedFieldsTest, CharacterSkillAddressesAndSelfBoost) {
    CharacterSkillSO table;
    // The second row spells "active" in lower case and still loads. It also leaves out
    // CharacterType, so absent cells are allowed.
    table.ConvertFromJson(R"([
        {"Id": 2, "Name": "CrazyBow", "CharacterName": "Archer", "ActivateType": "Passive",
         "ActivateSubType": "None", "CharacterType": "Hero"},
        {"Id": 3, "Name": "StrafeTime", "CharacterName": "Archer", "ActivateType": "active",
         "ActivateSubType": "Circle"}
    ])");
    const CharacterSkillSO::Row& crazy = table.GetById(2);
    EXPECT_EQ(crazy.PrfAddress, "Assets/Prefabs/Effects/Skills/CrazyBow.prefab");
    EXPECT_EQ(crazy.ImageAddress, "Assets/Textures/GUI/Skills/CrazyBow.png");
    EXPECT_EQ(crazy.ActivateType, Define::SkillActivateType::Passive);
    EXPECT_EQ(crazy.CharacterType, Define::CharacterType::Hero);
    // No cell gives this number; it is looked up from the CharacterName "Archer".
    EXPECT_EQ(crazy.CharacterId, 1);
    EXPECT_TRUE(crazy.PassiveBoostImpactOnSelf);
    EXPECT_FALSE(table.GetById(3).PassiveBoostImpactOnSelf);
    EXPECT_EQ(table.GetById(3).ActivateSubType, Define::SkillActivateSubType::Circle);

    // The first six ids are expected to boost the character itself, the other five are not.
    // Several of the latter lie right beside the former, such as 30 and 31 or 114 to 118, so a
    // range check in place of single ids would fail here.
    for (int32_t id : {2, 31, 40, 114, 116, 118, 1, 30, 115, 117, 133}) {
        CharacterSkillSO one;
        // The row holds nothing but its id, so neither the activation type nor the name can
        // influence the flag.
        one.ConvertFromJson("[{\"Id\": " + std::to_string(id) + "}]");
        bool expected = id == 2 || id == 31 || id == 40 || id == 114 || id == 116 || id == 118;
        EXPECT_EQ(one.GetById(id).PassiveBoostImpactOnSelf, expected) << id;
    }
}

TEST(DerivedFieldsTest, IconAddressesFromTheName) {
    ElementalSO elementals;
    // This table is looked up by the enumeration value, and its rows need no Id.
    elementals.ConvertFromJson(R"([{"Elemental": "Thera", "Name": "Thera"}])");
    EXPECT_EQ(elementals.GetByName(Define::Elemental::Thera).Image,
              "Assets/Textures/GUI/Elementals/Thera.png");
    // An element without a row throws; there is no default row to fall back on.
    EXPECT_THROW(elementals.GetByName(Define::Elemental::Ocus), std::runtime_error);

    PlayerSkillSO playerSkills;
    playerSkills.ConvertFromJson(
        R"([{"Name": "SkillCountdown", "Value": "level", "RequiredPlayerLevel": "15", "Tier": 2}])");
    const PlayerSkillSO::Row& skill = playerSkills.Rows()[0];
    EXPECT_EQ(skill.ImageAddress, "Assets/Textures/GUI/PlayerSkills/SkillCountdown.png");
    // The cell holds the text "15" in quotes, and it is converted to a number.
    EXPECT_EQ(skill.RequiredPlayerLevel, 15);
    // The row type has no field for this column, so its value is kept with the extra data instead
    // of being dropped or refused.
    EXPECT_EQ(skill._additionalData.at("Tier"), 2);

    TempleSkillSO templeSkills;
    templeSkills.ConvertFromJson(R"([{"Name": "BonusGold", "Tier": 2}])");
    EXPECT_EQ(templeSkills.Rows()[0].ImageAddress,
              "Assets/Textures/GUI/TempleSkills/BonusGold.png");
}

TEST(DerivedFieldsTest, CastleWallAddressCarriesTheModelNumber) {
    CastleSO table;
    // The number from Wall goes into the file name after a space and without padding, so 3 gives
    // "Castle 3" and 12 gives "Castle 12". The level range plays no part in it.
    table.ConvertFromJson(R"([{"MinLevel": 1, "MaxLevel": 9, "Wall": 3},
                              {"MinLevel": 10, "MaxLevel": 20, "Wall": 12}])");
    EXPECT_EQ(table.Rows()[0].PrfWallAddress, "Assets/Prefabs/Environment/Castle/Castle 3.prefab");
    EXPECT_EQ(table.Rows()[1].PrfWallAddress, "Assets/Prefabs/Environment/Castle/Castle 12.prefab");
}

TEST(DerivedFieldsTest, TownBuildingAddresses) {
    TownBuildingSO table;
    table.ConvertFromJson(R"([{"Id": 1, "Name": "GoldMine", "Gold": 100, "Diamond": 0,
                               "MinPlayerLevel": 4, "Unlock": "tutorial"}])");
    const TownBuildingSO::Row& row = table.GetById(1);
    // The name appears twice, as the folder and as the file, so renaming a building moves both.
    EXPECT_EQ(row.PrfAddress, "Assets/Prefabs/Building/GoldMine/GoldMine.prefab");
    EXPECT_EQ(row.ImageAddress, "Assets/Textures/GUI/Avatars/Buildings/GoldMine.png");
    EXPECT_EQ(row.MinPlayerLevel, 4);
    // Columns without a field may hold text as well as numbers.
    EXPECT_EQ(row._additionalData.at("Unlock"), "tutorial");
}

TEST(DerivedFieldsTest, InnovationFeatureLayerFromGroup) {
    InnovationHouseFeatureSO table;
    // Row 2 brings a Layer of its own to show that the value worked out from Group replaces it: 7
    // becomes 1.
    table.ConvertFromJson(R"([
        {"Id": 1, "Group": 1, "Name": "GoldPickaxe", "Value": 0.5},
        {"Id": 2, "Group": 3, "Layer": 7}, {"Id": 3, "Group": 4}, {"Id": 4, "Group": 0},
        {"Id": 5, "Group": -2}
    ])");
    // Pairs of id and expected layer. Groups 1 and 3 belong to layer 1 and group 4 to layer 2.
    // Groups 0 and -2 also land in layer 2, so a plain "up to 3" test would not be enough.
    const std::pair<int32_t, int32_t> layers[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}};
    for (const auto& [id, layer] : layers) EXPECT_EQ(table.GetById(id).Layer, layer) << id;
    EXPECT_EQ(table.GetById(1).ImageAddress,
              "Assets/Textures/GUI/InnovationHouseFeatures/GoldPickaxe.png");
    EXPECT_FLOAT_EQ(table.GetById(1).Value, 0.5f);
}

}  // namespace
}  // namespace ramparion
