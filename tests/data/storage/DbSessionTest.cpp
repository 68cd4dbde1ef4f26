#include "data/storage/DbSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestDb.h"
#include "data/storage/Database.h"
#include "data/storage/DbOpenError.h"
#include "data/storage/records/Castle.h"
#include "data/storage/records/Character.h"
#include "engine/core/LogCapture.h"

namespace ramparion {
namespace {

using DiskData::Castle;
using DiskData::Character;

class DbSessionTest : public ::testing::Test {
  protected:
    // A file with one castle of level 4, closed again.
    void MakeFile(uint64_t version = DiskData::DbHelper::SchemaVersion) {
        Database db = Database::Open(files.Config(version));
        db.Write([&] {
            auto castle = std::make_shared<Castle>();
            castle->Level = 4;
            db.Add(castle);
        });
        db.Close();
        ASSERT_EQ(Database::CloseIdleSessions(), 1u);
    }
    // Opening must fail with the player-facing error, log the cause and leave the file as it was.
    void ExpectRefused(const DbConfiguration& config, const std::string& cause) {
        std::string before = files.Hash();
        engine::LogCapture log;
        try {
            Database::Open(config);
            FAIL() << "opened";
        } catch (const DbOpenError& e) {
            EXPECT_STREQ(e.what(), "The saved game cannot be opened on this device");
            EXPECT_NE(e.Cause().find(cause), std::string::npos) << e.Cause();
        }
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, cause));
        EXPECT_EQ(files.Hash(), before);
        EXPECT_TRUE(std::filesystem::exists(files.File()));
    }

    test::TestDb files;
};

TEST_F(DbSessionTest, NewFileIsEncryptedAtCurrentVersion) {
    MakeFile();
    std::string bytes = files.Bytes();
    ASSERT_GE(bytes.size(), 16u);
    EXPECT_NE(bytes.substr(0, 16), std::string("SQLite format 3\0", 16));
    EXPECT_EQ(bytes.find("castle"), std::string::npos);
    Database db = Database::Open(files.Config());
    EXPECT_EQ(db.Session().Connection().UserVersion(), 9);
    EXPECT_EQ(db.First<Castle>()->Level, 4);
}

TEST_F(DbSessionTest, InstancesOnOneThreadShareOneSession) {
    Database a = Database::Open(files.Config());
    Database b = Database::Open(files.Config());
    EXPECT_EQ(&a.Session(), &b.Session());
    a.Close();
    b.Close();
    EXPECT_EQ(Database::CloseIdleSessions(), 1u);
}

TEST_F(DbSessionTest, OtherKeyIsRefusedAndFileUntouched) {
    MakeFile();
    std::string other(64, 'k');
    ExpectRefused(files.Config(DiskData::DbHelper::SchemaVersion, other),
                  "does not open with this key");
}

TEST_F(DbSessionTest, NewerVersionIsRefusedAndFileUntouched) {
    MakeFile(10);
    ExpectRefused(files.Config(), "schema version 10");
}

TEST_F(DbSessionTest, TruncatedFileIsRefusedAndFileUntouched) {
    MakeFile();
    auto size = std::filesystem::file_size(files.File());
    std::filesystem::resize_file(files.File(), size / 2);
    ExpectRefused(files.Config(), "is damaged");
}

TEST_F(DbSessionTest, DamagedPageIsRefusedAndFileUntouched) {
    MakeFile();
    auto size = std::filesystem::file_size(files.File());
    std::fstream f(files.File(), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(size - 600));
    f.write("garbage garbage garbage", 23);
    f.close();
    ExpectRefused(files.Config(), "is damaged");
}

TEST_F(DbSessionTest, PlainTextFileIsRefused) {
    std::ofstream(files.File()) << "this is not a save";
    ExpectRefused(files.Config(), "does not open with this key");
}

TEST_F(DbSessionTest, KeyMustBe64Bytes) {
    EXPECT_THROW(
        Database::Open(files.Config(DiskData::DbHelper::SchemaVersion, std::string(63, 'k'))),
        std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(files.File()));
}

TEST_F(DbSessionTest, OlderFileGetsMissingColumnsWithDefaults) {
    {
        DbConnection raw(files.File(), test::TestDb::kKey);
        raw.Exec(
            "CREATE TABLE \"character\" (\"_seq\" INTEGER PRIMARY KEY AUTOINCREMENT, "
            "\"_id\" INTEGER NOT NULL DEFAULT 0, \"level\" INTEGER NOT NULL DEFAULT 0, "
            "UNIQUE(\"_id\"))");
        raw.Exec("INSERT INTO \"character\" (\"_id\", \"level\") VALUES (12, 3)");
        raw.SetUserVersion(5);
    }
    int calls = 0;
    uint64_t seen = 0;
    DbConfiguration config = files.Config();
    config.MigrationCallback = [&](Database& db, uint64_t old) {
        ++calls;
        seen = old;
        EXPECT_TRUE(db.IsInTransaction());
        EXPECT_EQ(db.Find<Character>(12)->Place, 0);
    };
    Database db = Database::Open(config);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, 5u);
    auto c = db.Find<Character>(12);
    EXPECT_EQ(c->Level, 3);
    EXPECT_TRUE(c->Skills.empty());
    EXPECT_EQ(db.Session().Connection().UserVersion(), 9);
}

TEST_F(DbSessionTest, FailedMigrationKeepsTheOldFile) {
    MakeFile(2);
    DbConfiguration config = files.Config();
    config.MigrationCallback = [](Database& db, uint64_t) {
        db.First<Castle>()->Level = 99;
        throw std::runtime_error("migration broke");
    };
    ExpectRefused(config, "migration broke");
    Database old = Database::Open(files.Config(2));
    EXPECT_EQ(old.First<Castle>()->Level, 4);
}

TEST_F(DbSessionTest, CurrentFileOpensWithoutCallback) {
    MakeFile();
    DbConfiguration config = files.Config();
    config.MigrationCallback = [](Database&, uint64_t) { FAIL() << "called"; };
    Database db = Database::Open(config);
    EXPECT_EQ(db.Count<Castle>(), 1);
}

TEST_F(DbSessionTest, InstanceRefusesOtherThreads) {
    Database db = Database::Open(files.Config());
    bool refused = false;
    std::thread([&] {
        try {
            db.All<Castle>();
        } catch (const InvalidOperationError&) {
            refused = true;
        }
    }).join();
    EXPECT_TRUE(refused);
}

TEST_F(DbSessionTest, BackgroundInstanceHasItsOwnConnection) {
    MakeFile();
    Database main = Database::Open(files.Config());
    int64_t count = -1;
    std::thread([&] {
        Database worker = Database::OpenBackground(files.Config());
        count = worker.Count<Castle>();
    }).join();
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace ramparion
