/*
 * Drives the sheet import with a downloader that answers from memory, so the fixture's tests need
 * no network and no key file. The fixture fills a config with three entries that point at its own
 * tables. Each import test then adjusts the prepared texts, runs ExportDataTableAssets and checks
 * the returned pointers, the table rows and the recorded calls. The last two tests use real files
 * in the temp directory, one to read a local copy through the real Downloader and one to see how
 * the service account path is put together.
 */
#include "data/config/import/DatabaseGoogleSheetConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "data/config/TableReadError.h"
#include "data/config/tables/ResourceSO.h"
#include "data/config/tables/TutorialSO.h"

namespace ramparion {
namespace {

// Hands out prepared texts by range and records every call.
class FakeDownloader : public Downloader {
  public:
    // Arguments of one call. gid stands last here although Download receives it third, so the
    // braced list that fills a Call has to follow this order.
    struct Call {
        std::string credPath, spreadsheetId, sheetRange, exportPath;
        int gid;
    };
    std::map<std::string, std::string> texts;
    std::vector<Call> calls;

    // The call is recorded before the lookup, so a request for an unknown range still counts. An
    // empty optional plays the part of a failed download.
    std::optional<std::string> Download(const std::string& credPath,
                                        const std::string& spreadsheetId, int gid,
                                        const std::string& sheetRange,
                                        const std::string& exportJsonPath) override {
        calls.push_back({credPath, spreadsheetId, sheetRange, exportJsonPath, gid});
        auto found = texts.find(sheetRange);
        if (found == texts.end()) return std::nullopt;
        return found->second;
    }
};

class DatabaseGoogleSheetConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        config_.DataPath = "/data";
        config_.RelativeServiceAccountFilePath = "/keys/service.json";
        // The entries hold plain pointers to the fixture's tables, which must stay alive as long
        // as the config is used. The last value is the import mark.
        config_.SheetWithTables = {
            {&resources_, "sheetA", 11, "/Json/ResourceSO.json", "Resources!A1:F", true},
            {&tutorials_, "sheetA", 12, "", "Tutorials!A1:B", true},
            {&skipped_, "sheetB", 13, "", "Skipped!A1:B", false},
        };
        // The unmarked range has a text too: if its mark were ignored, skipped_ would gain a row
        // instead of the import failing for want of data.
        downloader_.texts = {{"Resources!A1:F", R"([{"Id": 2, "Name": "Gold"}])"},
                             {"Tutorials!A1:B", R"([{"Id": 1, "Name": "FirstFight"}])"},
                             {"Skipped!A1:B", R"([{"Id": 9}])"}};
    }
    ResourceSO resources_;
    TutorialSO tutorials_;
    TutorialSO skipped_;
    FakeDownloader downloader_;
    DatabaseGoogleSheetConfig config_;
};

TEST_F(DatabaseGoogleSheetConfigTest, ImportsMarkedEntriesInOrder) {
    std::vector<BaseTable*> imported = config_.ExportDataTableAssets(downloader_);
    // Compares addresses, so the result must name the fixture's own tables, in the order of the
    // entries.
    EXPECT_EQ(imported, (std::vector<BaseTable*>{&resources_, &tutorials_}));
    EXPECT_EQ(resources_.GetById(2).Name, "Gold");
    EXPECT_EQ(tutorials_.Rows().size(), 1u);
    EXPECT_TRUE(skipped_.Rows().empty());

    // Stops the test on a mismatch, because the lines below index into calls. Two calls for three
    // entries show that the unmarked one is not even downloaded.
    ASSERT_EQ(downloader_.calls.size(), 2u);
    EXPECT_EQ(downloader_.calls[0].credPath, "/data/keys/service.json");
    EXPECT_EQ(downloader_.calls[0].exportPath, "/data/Json/ResourceSO.json");
    EXPECT_EQ(downloader_.calls[0].gid, 11);
    // No local copy asked for: the downloader gets an empty path, not the data folder.
    EXPECT_EQ(downloader_.calls[1].exportPath, "");
    EXPECT_EQ(downloader_.calls[1].sheetRange, "Tutorials!A1:B");
}

TEST_F(DatabaseGoogleSheetConfigTest, FailingEntryStopsTheImportAndEarlierOnesKeepTheirRows) {
    // "x" cannot be read as the number Id needs, so the second marked entry fails after the first
    // has gone through.
    downloader_.texts["Tutorials!A1:B"] = R"([{"Id": "x"}])";
    // Gives the table an older row, so that the end of the test can tell "kept its rows" from "was
    // empty anyway".
    tutorials_.ConvertFromJson(R"([{"Id": 5}])");
    try {
        config_.ExportDataTableAssets(downloader_);
        FAIL();
    } catch (const TableReadError& e) {
        EXPECT_EQ(e.Table(), "TutorialSO");
        EXPECT_EQ(e.Field(), "Id");
    }
    // The first entry is not rolled back when the second one fails.
    EXPECT_EQ(resources_.Rows().size(), 1u);
    ASSERT_EQ(tutorials_.Rows().size(), 1u);
    EXPECT_EQ(tutorials_.Rows()[0].Id, 5);
}

TEST_F(DatabaseGoogleSheetConfigTest, RangeWithoutTextFails) {
    downloader_.texts.erase("Resources!A1:F");
    EXPECT_THROW(config_.ExportDataTableAssets(downloader_), TableReadError);
    // The missing range belongs to the first entry, so a single call proves that the second was
    // never tried.
    EXPECT_EQ(downloader_.calls.size(), 1u);
}

TEST_F(DatabaseGoogleSheetConfigTest, SortAndMarkAll) {
    config_.SortByName();
    EXPECT_EQ(config_.SheetWithTables[0].DataTable, &resources_);
    EXPECT_EQ(config_.SheetWithTables[0].DataTable->Name(), "ResourceSO");
    // Two entries share this name and may tie in the sort, so the name is checked here and not the
    // pointer.
    EXPECT_EQ(config_.SheetWithTables[1].DataTable->Name(), "TutorialSO");

    config_.IsAllSheetImport = true;
    // Setting the flag changes no entry by itself; this call copies it to the entries. It works
    // both ways: true also marks the entry that started unmarked, and false clears them all.
    config_.SetIsAllSheetImport();
    for (const SheetWithSO& sheet : config_.SheetWithTables) EXPECT_TRUE(sheet.IsImport);
    config_.IsAllSheetImport = false;
    config_.SetIsAllSheetImport();
    for (const SheetWithSO& sheet : config_.SheetWithTables) EXPECT_FALSE(sheet.IsImport);
}

TEST(DownloaderTest, ReadsTheLocalCopy) {
    // The process id in the name keeps test processes that run side by side from sharing a file.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("ramparion_downloader_" + std::to_string(::getpid()) + ".json");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before Download reads it.
    std::ofstream(file) << R"([{"Id": 1}])";
    Downloader downloader;
    EXPECT_EQ(downloader.Download("", "", 0, "", file.string()), R"([{"Id": 1}])");
    // An empty path yields no text rather than an exception, and so does a path whose file is
    // gone, as checked below.
    EXPECT_EQ(downloader.Download("", "", 0, "", ""), std::nullopt);
    std::filesystem::remove(file);
    EXPECT_EQ(downloader.Download("", "", 0, "", file.string()), std::nullopt);
}

TEST(DatabaseGoogleSheetConfigPathTest, ServiceAccountFileIsJoinedWithoutSeparator) {
    std::filesystem::path dir = std::filesystem::temp_directory_path();
    std::filesystem::path file = dir / ("ramparion_sa_" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << "{}";
    DatabaseGoogleSheetConfig config;
    // The two parts are simply appended: "/tmp" and "ramparion_sa_7.json" would give
    // "/tmpramparion_sa_7.json", which does not exist. The relative path therefore has to bring
    // its own leading slash.
    config.DataPath = dir.string();
    config.RelativeServiceAccountFilePath = file.filename().string();
    EXPECT_FALSE(config.ServiceAccountFileExist());  // no "/" between the two
    config.RelativeServiceAccountFilePath = "/" + file.filename().string();
    EXPECT_TRUE(config.ServiceAccountFileExist());
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace ramparion
