/*
 * Checks the translation between backup rows and their JSON text in both directions, and the
 * errors for text that does not fit. A golden text and matching golden rows serve as the fixed
 * reference: tests change a copy of one of them and pass it through Write, Read or both.
 */
#include "data/storage/backup/BackupJson.h"

#include <gtest/gtest.h>

#include "../dao/BackupRows.h"
#include "data/storage/backup/BackupError.h"

namespace ramparion::DiskData {
namespace {

TEST(BackupJsonTest, ReadThenWriteGivesTheSameText) {
    const std::string golden = test::GoldenJson();
    EXPECT_EQ(BackupJson::Write(BackupJson::Read(golden)), golden);
    // Writing from rows built in code catches a mistake that reading and writing share, which the
    // round trip above would hide.
    EXPECT_EQ(BackupJson::Write(test::GoldenRows()), golden);
}

TEST(BackupJsonTest, AMissingTextIsNull) {
    DataBackup backup = test::GoldenRows();
    backup.Player[0]->Name.reset();
    const std::string json = BackupJson::Write(backup);
    EXPECT_NE(json.find("\"Name\":null"), std::string::npos);
    EXPECT_FALSE(BackupJson::Read(json).Player[0]->Name.has_value());
}

TEST(BackupJsonTest, ChildListsKeepTheirOrder) {
    DataBackup backup = test::GoldenRows();
    auto second = std::make_shared<TutorialStep>();
    // The golden step has id 11, so the list becomes 11, 12, 10. That is neither ascending nor
    // descending, and sorting by id would be noticed.
    second->Id = 12;
    auto first = std::make_shared<TutorialStep>();
    first->Id = 10;
    backup.Tutorial[0]->Steps.push_back(second);
    backup.Tutorial[0]->Steps.push_back(first);
    auto steps = BackupJson::Read(BackupJson::Write(backup)).Tutorial[0]->Steps;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0]->Id, 11);
    EXPECT_EQ(steps[1]->Id, 12);
    EXPECT_EQ(steps[2]->Id, 10);
}

TEST(BackupJsonTest, ErrorsNameTheField) {
    std::string golden = test::GoldenJson();
    // Changes the first match in a fresh copy, so the cases do not affect each other. The searched
    // text must occur in the golden JSON, or std::string::replace throws.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string text = golden;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Messages give the full path with zero-based indexes, down to a single list element. The last
    // case shows that null is not accepted for every text: a skill's name is required, while a
    // player's name may be missing.
    const std::pair<std::string, std::string> cases[] = {
        {replace("\"Level\":3", "\"Level\":true"), "Backup Player[0].Level is not a whole number"},
        {replace("\"IsClaimed\":true", "\"IsClaimed\":1"),
         "Backup AdsChain[0].Rows[0].IsClaimed is not true or false"},
        {replace("\"ArcherPlaces\":[1,2]", "\"ArcherPlaces\":[1,\"2\"]"),
         "Backup CastleDefenseUnit[0].ArcherPlaces[1] is not a whole number"},
        {replace("\"Building\":[]", "\"Building\":{}"), "Backup Building is not a list"},
        {replace("\"Name\":\"Temple_GoldBonus\"", "\"Name\":null"),
         "Backup TempleSkill[0].Name is not a text"},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(message);
        try {
            BackupJson::Read(json);
            ADD_FAILURE() << "no error";
        } catch (const BackupError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(BackupJsonTest, TextThatIsNoJsonIsABackupError) {
    std::string golden = test::GoldenJson();
    std::string huge = golden;
    // 1e400 is well-formed JSON but too large for a double, and the JSON library reports that with
    // a different exception than broken syntax. Both must reach the caller as BackupError.
    huge.replace(huge.find("\"Level\":3"), 9, "\"Level\":1e400");
    for (const std::string& text : {golden.substr(0, golden.size() / 2), huge}) {
        try {
            BackupJson::Read(text);
            ADD_FAILURE() << "accepted";
        } catch (const BackupError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with("Backup is not JSON")) << e.what();
        }
    }
}

}  // namespace
}  // namespace ramparion::DiskData
