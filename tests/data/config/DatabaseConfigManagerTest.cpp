/*
 * Tests the config data in two stages. The first fixture fills a DatabaseConfigManager with rows
 * in memory and checks the patches, key lookups and random names that work on them. The second
 * writes one JSON file per table into a scratch folder and checks that ConfigTables loads them all
 * or changes nothing. Both SetUp methods are also called from inside tests to restore the starting
 * data between cases.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/config/DatabaseConfigManager.h"
#include "data/config/GameConfig.h"
#include "engine/core/Application.h"

using namespace ramparion;

namespace {

class DatabaseConfigManagerTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so the application exists before the manager's
    // GameObject is created. Keep app first.
    engine::Application app;
    DatabaseConfigManager* manager = engine::GameObject::Create("[DatabaseConfigManager]")
                                         ->AddComponent<DatabaseConfigManager>();

    void SetUp() override {
        std::vector<CharacterSO::Row> chars;
        // The ids mix patched rows with controls: the asset patch must pass over 1, and the price
        // patch must pass over 15.
        for (int id : {1, 2, 4, 14, 15, 36}) {
            CharacterSO::Row r;
            r.Id = id;
            // 999 is a price that neither variant sets, so an untouched row can be told from a
            // patched one.
            r.GoldToUnlock = 999;
            // Character 4 starts with the "New " prefix already in place, which shows whether the
            // patch would add it twice.
            r.PrfAddress =
                id == 4 ? "New Knight.prefab" : "Knight" + std::to_string(id) + ".prefab";
            // Two "New " parts in one name show that removal takes out each of them, not just the
            // leading one.
            r.ImageAddress =
                id == 36 ? "New Wolf New Pup.png" : "Image" + std::to_string(id) + ".png";
            chars.push_back(r);
        }
        manager->CharacterSO.SetRows(chars);
        std::vector<MonsterSO::Row> monsters;
        for (int id : {2, 7}) {
            MonsterSO::Row m;
            m.Id = id;
            m.PrfAddress = "Orc.prefab";
            m.ImageAddress = "New Orc.png";
            monsters.push_back(m);
        }
        manager->MonsterSO.SetRows(monsters);
    }
    void TearDown() override {
        // Both singletons outlive the fixture's test body, so they are reset here to keep one
        // test's state from reaching the next.
        DatabaseConfigManager::ResetForTest();
        GameConfig::ResetForTest();
    }
    const CharacterSO::Row& Char(int id) { return manager->CharacterSO.GetById(id); }
};

// Any tested value other than 0 adds "New " to the patched names unless it is there; 0 strips it.
// So "Knight2.prefab" becomes "New Knight2.prefab" for 1 and for 5, and "New Wolf New Pup.png"
// becomes "Wolf Pup.png" for 0.
TEST_F(DatabaseConfigManagerTest, AssetVariantPatch) {
    struct Case {
        int32_t value;
        std::string char2Prefab, char4Prefab, char36Image, char1Prefab, monster2Prefab,
            monster2Image, monster7Image;
    };
    std::vector<Case> cases = {
        {1, "New Knight2.prefab", "New Knight.prefab", "New Wolf New Pup.png", "Knight1.prefab",
         "New Orc.prefab", "New Orc.png", "New Orc.png"},
        {5, "New Knight2.prefab", "New Knight.prefab", "New Wolf New Pup.png", "Knight1.prefab",
         "New Orc.prefab", "New Orc.png", "New Orc.png"},
        {0, "Knight2.prefab", "Knight.prefab", "Wolf Pup.png", "Knight1.prefab", "Orc.prefab",
         "Orc.png", "New Orc.png"},
    };
    for (const Case& c : cases) {
        // The case before has rewritten the rows, so they are filled again and each value starts
        // from the same names.
        SetUp();
        for (int run = 0; run < 2; ++run) {  // running twice changes nothing more
            manager->ApplyAssetVariant(c.value);
            EXPECT_EQ(Char(2).PrfAddress, c.char2Prefab) << c.value;
            EXPECT_EQ(Char(4).PrfAddress, c.char4Prefab) << c.value;
            EXPECT_EQ(Char(36).ImageAddress, c.char36Image) << c.value;
            EXPECT_EQ(Char(1).PrfAddress, c.char1Prefab) << "character 1 is not a patched id";
            // Rows keep the order given in SetUp: index 0 is monster 2, which is patched, and
            // index 1 is monster 7, which is not.
            EXPECT_EQ(manager->MonsterSO.Rows()[0].PrfAddress, c.monster2Prefab);
            EXPECT_EQ(manager->MonsterSO.Rows()[0].ImageAddress, c.monster2Image);
            EXPECT_EQ(manager->MonsterSO.Rows()[1].ImageAddress, c.monster7Image)
                << "monster 7 untouched";
        }
    }
}

TEST_F(DatabaseConfigManagerTest, HeroPricePatch) {
    struct Case {
        int32_t value;
        int32_t char1, char14;
    };
    // Character 1 costs 1000 for value 0 and 7500 for 1 and 5, while character 14 costs 5000
    // either way. The rows are not refilled between cases because the patch sets a fixed price and
    // does not build on the old one.
    for (Case c : {Case{0, 1000, 5000}, Case{1, 7500, 5000}, Case{5, 7500, 5000}}) {
        manager->ApplyGoldToUnlockHero(c.value);
        EXPECT_EQ(Char(1).GoldToUnlock, c.char1) << c.value;
        EXPECT_EQ(Char(14).GoldToUnlock, c.char14) << c.value;
        EXPECT_EQ(Char(15).GoldToUnlock, 999) << "character 15 keeps its price";
    }
}

TEST_F(DatabaseConfigManagerTest, InitDataReadsTheRemoteDefaults) {
    // Init has to come before InitData, since GameConfig holds no defaults until then. The asset
    // default 1 gives the "New " names and the price default 0 gives character 1 the price 1000.
    GameConfig::Instance().Init(nullptr);  // no service: defaults 1 and 0
    manager->InitData();
    EXPECT_EQ(Char(2).PrfAddress, "New Knight2.prefab");
    EXPECT_EQ(Char(2).GoldToUnlock, 1000);
    EXPECT_EQ(Char(1).GoldToUnlock, 1000);
}

TEST_F(DatabaseConfigManagerTest, KeyValueLookups) {
    std::vector<GameConfigSO::Row> rows(3);
    rows[0].Name = "MaxLevel";
    rows[0].Value = "120";
    rows[1].Name = "MaxLevel";
    rows[1].Value = "7";
    rows[2].Name = "Broken";
    rows[2].Value = "12a";
    manager->GameConfigSO.SetRows(rows);
    EXPECT_EQ(manager->GetGameConfigValueByKey<int32_t>("MaxLevel"), 120) << "the first row wins";
    EXPECT_THROW(manager->GetGameConfigValueByKey<int32_t>("maxlevel"), std::runtime_error)
        << "keys compare ordinally";
    // The whole text must be a number: "12a" throws and is not read as 12.
    EXPECT_THROW(manager->GetGameConfigValueByKey<int32_t>("Broken"), std::invalid_argument);
    try {
        // The fixture puts no rows in the town table, so a lookup in an empty table ends in the
        // same kind of error as an unknown key.
        manager->GetTownConfigValueByKey<int32_t>("Anything");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Sequence contains no matching element");
    }
}

TEST_F(DatabaseConfigManagerTest, RandomPlayerNames) {
    // No names are set yet, and a draw from the empty table throws where an empty name might be
    // expected.
    EXPECT_THROW(manager->RandomPlayerName(), std::out_of_range);
    std::vector<PlayerNameForRandomSO::RowSO> names(3);
    names[0].Name = "Ada";
    names[1].Name = "Bo";
    names[2].Name = "Cy";
    manager->PlayerNameForRandomSO.SetRows(names);
    std::set<std::string> seen;
    // With even draws the chance of missing one of three names in 200 tries is about 3 *
    // (2/3)^200, far too small to make the test flicker. It also shows that the first and last
    // rows can be drawn.
    for (int i = 0; i < 200; ++i) seen.insert(manager->RandomPlayerName());
    EXPECT_EQ(seen, (std::set<std::string>{"Ada", "Bo", "Cy"}));
}

TEST_F(DatabaseConfigManagerTest, ReachedThroughTheSingleton) {
    EXPECT_EQ(&DatabaseConfigManager::Instance(), manager);
    // Addresses are compared, so the accessor has to return the variant's own table and not a
    // copy.
    EXPECT_EQ(&manager->CastleUnlockPlaceSO(),
              &manager->CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1);
}

}  // namespace

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace {

// Starts every test from a complete folder that loads: an empty array for each table and a single
// named row. A test then spoils one file, so the failure can only come from that file.
class ConfigTablesLoadTest : public ::testing::Test {
  protected:
    // One folder per test and process: ctest runs the cases side by side.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("ramparion-config-tables-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ConfigTables tables;
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The names come from TablesByField itself, so a newly listed table gets its file here
        // without a change to the test.
        for (auto& [name, table] : tables.TablesByField()) Write(name, "[]");
        Write("PlayerNameForRandomSO", R"([{"Name":"Ada"}])");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the next load reads it.
        std::ofstream(dir / (name + ".json")) << text;
    }
};

TEST_F(ConfigTablesLoadTest, LoadsEveryFieldFromItsFile) {
    // This count must be changed by hand when a table is added or removed, which catches a field
    // left out of the listing.
    EXPECT_EQ(tables.TablesByField().size(), 36u);
    tables.LoadFromDirectory(dir);
    ASSERT_EQ(tables.PlayerNameForRandomSO.Rows().size(), 1u);
    EXPECT_EQ(tables.PlayerNameForRandomSO.Rows()[0].Name, "Ada");
}

TEST_F(ConfigTablesLoadTest, AFailureLeavesEveryTableAsItWas) {
    // Puts "Ada" into the tables first. Without a good load before the bad ones there would be no
    // old state to compare with.
    tables.LoadFromDirectory(dir);
    Write("PlayerNameForRandomSO", R"([{"Name":"Bo"}])");
    struct Case {
        std::function<void()> damage;
        std::string mentions;
    };
    // Three kinds of damage: a top level that is no array, a file that is gone, and an array whose
    // items are no row objects. The error must name the table or file in each case.
    std::vector<Case> cases = {
        {[&] { Write("TutorialSO", R"({"not":"an array"})"); }, "TutorialSO"},
        {[&] { std::filesystem::remove(dir / "ShopSO.json"); }, "ShopSO.json"},
        {[&] { Write("CastleUnlockPlaceSO_AB_TheFirstUnlockHero_2", "[1, 2]"); },
         "CastleUnlockPlaceSO_AB_TheFirstUnlockHero_2"},
    };
    for (auto& c : cases) {
        // Repairs the file that the case before damaged. It also writes "Ada" back, so "Bo" has to
        // be written again after it.
        SetUp();
        Write("PlayerNameForRandomSO", R"([{"Name":"Bo"}])");
        c.damage();
        try {
            tables.LoadFromDirectory(dir);
            ADD_FAILURE() << "loaded despite " << c.mentions;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
        // The names file on disk is valid and says "Bo", yet the table still says "Ada": one bad
        // file keeps the good ones from being applied too.
        EXPECT_EQ(tables.PlayerNameForRandomSO.Rows()[0].Name, "Ada") << "nothing half-loaded";
    }
}

}  // namespace
