/*
 * Exercises opening, refusing and upgrading encrypted database files on disk, including
 * permission, locking and threading cases. Most tests write a file with MakeFile, alter the file
 * or the configuration, and open it again. ExpectRefused holds the shared contract for a failed
 * open: a general message for the player, the precise cause in the error and the log, and
 * unchanged file bytes. Sessions are shared within a thread, so a test must let go of one before
 * it can see a fresh open.
 */
#include "data/storage/DbSession.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "TestDb.h"
#include "data/storage/Database.h"
#include "data/storage/DbConnection.h"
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
        // Exactly one idle session must have existed, and it is closed now, so the next open
        // starts from the file. ASSERT_EQ leaves only this helper when it fails, not the calling
        // test.
        ASSERT_EQ(Database::CloseIdleSessions(), 1u);
    }
    // Opening must fail with the player-facing error, log the cause and leave the file as it was.
    void ExpectRefused(const DbConfiguration& config, const std::string& cause) {
        // Taken before the open, so that any byte written by a failing attempt shows up in the
        // comparison below.
        std::string before = files.Hash();
        engine::LogCapture log;
        try {
            Database::Open(config);
            // FAIL returns from this helper, so an unexpected success skips the log and hash
            // checks.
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
    // An unencrypted SQLite file starts with these 16 bytes. The length is passed explicitly
    // because the last byte is a NUL, which a plain C string conversion would drop.
    EXPECT_NE(bytes.substr(0, 16), std::string("SQLite format 3\0", 16));
    // SQLite stores table definitions as text, so an unencrypted file would show the table's name.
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
    // Closing both instances leaves one idle session, not two, which confirms that they shared it.
    EXPECT_EQ(Database::CloseIdleSessions(), 1u);
}

TEST_F(DbSessionTest, OtherKeyIsRefusedAndFileUntouched) {
    MakeFile();
    // The right length with the wrong content: a key of another length is turned down earlier,
    // with std::invalid_argument.
    std::string other(64, 'k');
    ExpectRefused(files.Config(DiskData::DbHelper::SchemaVersion, other),
                  "does not open with this key");
}

TEST_F(DbSessionTest, NewerVersionIsRefusedAndFileUntouched) {
    // One above the current version 9, so the file looks as if a newer game had written it.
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
    // Opening with both in and out keeps the existing contents, so only 23 bytes near the end
    // change. The start stays intact, and the expected cause is damage rather than a wrong key.
    f.seekp(static_cast<std::streamoff>(size - 600));
    f.write("garbage garbage garbage", 23);
    f.close();
    ExpectRefused(files.Config(), "is damaged");
}

TEST_F(DbSessionTest, PlainTextFileIsRefused) {
    std::string text;
    while (text.size() < 4096) text += "this is not a save\n";  // a page's worth: not too short
    std::ofstream(files.File()) << text;
    // Text that was never a database gives the same cause as a wrong key, since neither can be
    // decrypted into a valid first page.
    ExpectRefused(files.Config(), "does not open with this key");
}

TEST_F(DbSessionTest, OnlyAnEmptyFileOpensAsNew) {
    // The largest size tried is one byte below 512, SQLite's smallest page size. Each of these
    // must be refused rather than overwritten as if the file were new.
    for (size_t size : {1u, 2u, 100u, 511u}) {
        SCOPED_TRACE(size);
        std::ofstream(files.File(), std::ios::binary | std::ios::trunc) << std::string(size, 'x');
        ExpectRefused(files.Config(), "too few for a saved game");
        EXPECT_FALSE(std::filesystem::exists(files.File().string() + "-wal"));
    }
    // Truncating to zero bytes is the one case here that counts as new: the open succeeds and
    // finds no castles.
    std::ofstream(files.File(), std::ios::trunc).close();
    Database db = Database::Open(files.Config());
    EXPECT_EQ(db.Count<Castle>(), 0);
}

// Runs `open` as an ordinary user (root reads and writes whatever the file modes say) and
// returns what it reported.
std::string AsOrdinaryUser(const std::function<std::string()>& open) {
    if (::geteuid() != 0) return open();
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    // The user is changed in a child process because a process that has given up root cannot take
    // it back, and the remaining tests still run in the parent.
    pid_t child = ::fork();
    // The child reports through the pipe and leaves with _exit, which runs no destructors or test
    // teardown. A normal return would carry on the test run a second time and delete the folder
    // the parent still uses.
    if (child == 0) {
        ::close(pipe[0]);
        std::string result = "cannot become nobody";
        // The group has to change first: once the user is no longer root, setgid would be denied.
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) result = open();
        ssize_t written = ::write(pipe[1], result.data(), result.size());
        ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string result;
    char buffer[256];
    // The loop ends when read returns 0, which happens once no write end is open. That is why the
    // parent closes its own copy before reading; otherwise it would wait forever.
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

// Turns the outcome into text, because an exception cannot cross from the child process to the
// parent.
std::string OpenAndReport(const DbConfiguration& config) {
    try {
        Database db = Database::Open(config);
        return "opened";
    } catch (const DbOpenError& e) {
        return e.what();
    }
}

TEST_F(DbSessionTest, PermissionProblemsAreSaidAndLeaveNoSideFiles) {
    namespace fs = std::filesystem;
    MakeFile();
    const std::string before = files.Hash();
    // The folder is opened to everyone so that the file's own read-only mode is the only obstacle.
    fs::permissions(files.Dir(), fs::perms::all);
    fs::permissions(files.File(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const DbConfiguration config = files.Config();
    std::string said = AsOrdinaryUser([&] { return OpenAndReport(config); });
    // Permission problems have their own player-facing message with the path, unlike the general
    // one checked in ExpectRefused.
    EXPECT_EQ(said, "No permission to read and write " + files.File().string());
    EXPECT_EQ(files.Hash(), before);
    for (const char* side : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(fs::exists(files.File().string() + side)) << side;

    // A read-only, empty data folder: the folder is named and nothing is made in it.
    fs::remove(files.File());
    // Read and execute without write: the folder can be listed and entered, but no file can be
    // created in it.
    fs::permissions(files.Dir(), fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    said = AsOrdinaryUser([&] { return OpenAndReport(config); });
    fs::permissions(files.Dir(), fs::perms::all);
    EXPECT_EQ(said, "No permission to read and write " + files.Dir().string());
    EXPECT_TRUE(fs::is_empty(files.Dir()));
}

TEST_F(DbSessionTest, FailedOpenRemovesOnlyTheSideFilesItMade) {
    MakeFile();
    const std::string before = files.Hash();
    std::string other(64, 'k');
    ExpectRefused(files.Config(8, other), "does not open with this key");
    for (const char* side : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(std::filesystem::exists(files.File().string() + side)) << side;
    // With the file open as it should be, its side files belong to that open and stay.
    Database db = Database::Open(files.Config());
    EXPECT_TRUE(std::filesystem::exists(files.File().string() + "-wal"));
    // The same path is already open in this thread, but the other key must still be refused
    // instead of being handed the existing session.
    ExpectRefused(files.Config(8, other), "does not open with this key");
    EXPECT_TRUE(std::filesystem::exists(files.File().string() + "-wal"));
    EXPECT_EQ(db.First<Castle>()->Level, 4);
    EXPECT_EQ(files.Hash(), before);
}

TEST_F(DbSessionTest, KeyMustBe64Bytes) {
    EXPECT_THROW(
        Database::Open(files.Config(DiskData::DbHelper::SchemaVersion, std::string(63, 'k'))),
        std::invalid_argument);
    // The length is checked before anything touches the disk, so no file appears.
    EXPECT_FALSE(std::filesystem::exists(files.File()));
}

TEST_F(DbSessionTest, OlderFileGetsMissingColumnsWithDefaults) {
    {
        // Builds the old file through a bare connection, since Database would create the table
        // with today's columns. This one has only the sequence, id and level.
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
        // The missing column already exists with its default when the callback runs, so a
        // migration can use current record types on old rows.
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
        // The change is made before the throw, so the test fails unless the whole migration is
        // rolled back.
        db.First<Castle>()->Level = 99;
        throw std::runtime_error("migration broke");
    };
    ExpectRefused(config, "migration broke");
    // Opening as version 2 also shows that the stored version was not raised, because a file newer
    // than the configuration is refused.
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
        // The exception must be caught inside the thread, as one that escapes a std::thread ends
        // the process. The flag is read only after join, so the two threads do not race on it.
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
    // Starts at a value no count can have, so the 1 below must come from the worker.
    int64_t count = -1;
    std::thread([&] {
        Database worker = Database::OpenBackground(files.Config());
        count = worker.Count<Castle>();
    }).join();
    EXPECT_EQ(count, 1);
}

// A writer holding the file while another connection opens it makes that one wait, not read
// the file as damaged or foreign.
TEST_F(DbSessionTest, AFileHeldByAWriterIsWaitedForNotRefused) {
    // A file in the rollback journal's mode, where a writer locks readers out.
    DbConnection writer(files.File(), test::TestDb::kKey);
    writer.Exec("CREATE TABLE held (x INTEGER)");
    // The lock is taken before the reader starts and held for about 300 ms, so the reader's first
    // attempts meet a locked file.
    writer.Exec("BEGIN EXCLUSIVE");
    writer.Exec("INSERT INTO held VALUES (1)");
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writer.Exec("COMMIT");
    });
    try {
        DbConnection reader(files.File(), test::TestDb::kKey);
        reader.Exec("SELECT count(*) FROM held");
    } catch (const DbOpenError& e) {
        // Recording the failure here instead of letting the error escape makes sure join is
        // reached; destroying a thread that was not joined would end the process.
        ADD_FAILURE() << e.Cause();
    }
    release.join();
}

}  // namespace
}  // namespace ramparion
