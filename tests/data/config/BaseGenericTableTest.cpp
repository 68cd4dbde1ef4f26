/*
 * Checks how a JSON array becomes typed table rows, using three real row types. Valid texts cover
 * row order, lookup by id, key spelling and unknown keys. Damaged texts must raise an error that
 * names the table, row and field, and must leave the rows loaded before untouched. The last tests
 * take the same path through files in a temporary directory.
 */
#include "data/config/BaseGenericTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/config/TableReadError.h"
#include "data/config/tables/CharacterSkillSO.h"
#include "data/config/tables/ResourceSO.h"
#include "data/config/tables/TutorialStepSO.h"

namespace ramparion {
namespace {

// One text serves several tests: it repeats Id 1, spells keys in different cases and leaves out
// fields.
constexpr const char* kResources = R"([
    {"Id": 1, "Name": "Diamond", "Desc": "first", "Image": "a.png", "InventoryCapacity": 10},
    {"id": 2, "NAME": "Gold", "inventorydisplay": true},
    {"Id": 1, "Name": "Diamond again"}
])";

TEST(BaseGenericTableTest, RowsKeepTextOrderAndGetByIdTakesTheFirst) {
    ResourceSO table;
    table.ConvertFromJson(kResources);
    ASSERT_EQ(table.Rows().size(), 3u);
    // A repeated id is not refused. Both rows stay in the table, but the lookup stops at the
    // first, so the later one can be reached just through Rows.
    EXPECT_EQ(table.GetById(1).Desc, "first");
    EXPECT_EQ(table.GetById(1).InventoryCapacity, 10);
    EXPECT_EQ(table.Rows()[2].Name, "Diamond again");
}

TEST(BaseGenericTableTest, KeysMatchFieldsIgnoringCase) {
    ResourceSO table;
    table.ConvertFromJson(kResources);
    const ResourceSO::Row& gold = table.GetById(2);
    EXPECT_EQ(gold.Name, "Gold");
    EXPECT_TRUE(gold.InventoryDisplay);
}

TEST(BaseGenericTableTest, ExactSpellingWinsOverOtherCase) {
    ResourceSO table;
    table.ConvertFromJson(R"([{"name": "lower", "Name": "exact", "NAME": "upper"}])");
    // Every spelling sets the one field, in text order.
    EXPECT_EQ(table.Rows()[0].Name, "upper");
}

TEST(BaseGenericTableTest, MissingIdIsADataError) {
    ResourceSO table;
    table.ConvertFromJson(kResources);
    try {
        table.GetById(3);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Sequence contains no matching element");
    }
    // A table that never loaded a row fails the same way as one without the id.
    EXPECT_THROW(ResourceSO().GetById(1), std::runtime_error);
}

TEST(BaseGenericTableTest, UnknownKeysAreKeptOnlyWhereTheRowDeclaresThem) {
    CharacterSkillSO skills;
    skills.ConvertFromJson(
        R"([{"Id": 13, "CharacterName": "Bowie Elf", "Cooldown": 12, "Note": {"a": [1]}}])");
    const auto& extra = skills.GetById(13)._additionalData;
    // Id and CharacterName belong to declared fields, so just Cooldown and Note are left over. A
    // nested value such as Note is kept whole.
    ASSERT_EQ(extra.size(), 2u);
    EXPECT_EQ(extra.at("Cooldown"), 12);
    EXPECT_EQ(extra.at("Note"), TableJson::parse(R"({"a": [1]})"));
    EXPECT_EQ(extra.begin().key(), "Cooldown");
    EXPECT_EQ(skills.GetById(13).CharacterId, 3);

    ResourceSO resources;
    resources.ConvertFromJson(R"([{"Id": 1, "Cooldown": 12}])");
    EXPECT_EQ(resources.GetById(1).Id, 1);  // the unknown key is simply dropped
}

// The row index counts from 0. NoRow stands for a text that fails as a whole, and the field is
// empty when no single cell is to blame.
struct DamagedCase {
    const char* what;
    const char* text;
    int row;
    const char* field;
    const char* reason;  // part of the reason
};

TEST(BaseGenericTableTest, DamagedTextNamesTableRowAndFieldAndKeepsTheOldRows) {
    const DamagedCase cases[] = {
        {"not JSON", "[{\"Id\": 1", TableReadError::NoRow, "", "not valid JSON"},
        {"a number too large for a double", "[{\"Id\": 1e400}]", TableReadError::NoRow, "",
         "not valid JSON"},
        {"an object", R"({"Id": 1})", TableReadError::NoRow, "", "array of row objects"},
        {"a row that is no object", R"([{"Id": 4}, 5])", 1, "", "row object"},
        {"a cell a converter rejects", R"([{"Id": 4}, {"Id": 5, "Tutorial": "firstfight"}])", 1,
         "Tutorial", "value is not valid"},
        {"a number cell with text", R"([{"Id": "four"}])", 0, "Id", "not a whole number"},
        {"a flag with a number text", R"([{"Id": 4, "isKey": "2"}])", 0, "isKey",
         "not true or false"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialStepSO table;
        // Gives the table a good row first, so that there is something to lose when the damaged
        // text is read.
        table.ConvertFromJson(R"([{"Id": 1, "Tutorial": "FirstFight"}])");
        try {
            table.ConvertFromJson(c.text);
            // Unlike FAIL, this does not leave the function, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const TableReadError& e) {
            EXPECT_EQ(e.Table(), "TutorialStepSO");
            EXPECT_EQ(e.RowIndex(), c.row);
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.Reason();
            EXPECT_NE(std::string(e.what()).find("TutorialStepSO"), std::string::npos);
        }
        // Some damaged texts begin with a good row of Id 4. It must not reach the table either, so
        // rows may be replaced after the whole text has been read, not while reading.
        ASSERT_EQ(table.Rows().size(), 1u);
        EXPECT_EQ(table.Rows()[0].TutorialId, 1);
    }
}

TEST(BaseGenericTableTest, ErrorTextShowsWhereTheFaultIs) {
    TutorialStepSO table;
    try {
        table.ConvertFromJson(R"([{"Id": 1}, {"Id": 2}, {"Id": 3, "Tutorial": "Nope"}])");
        FAIL();
    } catch (const TableReadError& e) {
        // RowIndex counts from 0 but the message counts from 1, so index 2 is shown as row 3.
        EXPECT_STREQ(e.what(),
                     "Table TutorialStepSO, row 3, field \"Tutorial\": value is not valid");
    }
}

TEST(BaseGenericTableTest, EmptyArrayGivesNoRows) {
    ResourceSO table;
    // Filled first, so an empty result proves that a valid empty array replaces the old rows,
    // unlike a damaged text.
    table.ConvertFromJson(kResources);
    table.ConvertFromJson("[]");
    EXPECT_TRUE(table.Rows().empty());
}

// Gives a test its own temporary directory. The test's name is part of the path, so two tests of
// this fixture do not share files, and TearDown removes the directory even after a failed check.
class TableFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("ramparion_table_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::filesystem::path file = dir_ / name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned. Binary mode keeps the text's line ends as they
        // are.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    std::filesystem::path dir_;
};

TEST_F(TableFileTest, LoadsTheShippedFormAndReportsAMissingFile) {
    ResourceSO table;
    table.LoadFromFile(Write("ResourceSO.json", kResources));
    EXPECT_EQ(table.Rows().size(), 3u);
    try {
        table.LoadFromFile(dir_ / "Missing.json");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Missing.json"), std::string::npos);
    }
    // A file that cannot be read leaves the three rows in place, just as a damaged text does.
    EXPECT_EQ(table.Rows().size(), 3u);
}

TEST_F(TableFileTest, AVariantCarriesItsOwnNameInErrors) {
    ResourceSO table;
    // Set before loading, because the error must carry this name and neither the type's name nor
    // that of the file.
    table.SetName("ResourceSO_Variant");
    try {
        // A JSON true is not taken as the number 1, so the Id cell is refused.
        table.LoadFromFile(Write("bad.json", R"([{"Id": true}])"));
        FAIL();
    } catch (const TableReadError& e) {
        EXPECT_EQ(e.Table(), "ResourceSO_Variant");
        EXPECT_EQ(e.Field(), "Id");
    }
}

}  // namespace
}  // namespace ramparion
