/*
 * Checks saving and loading JSON files, plain and encrypted, on a real temporary directory. Saves
 * and loads return tasks whose results arrive on the main thread, so the helpers step the
 * application until a task completes. Several tests place leftover temporary or backup files by
 * hand to imitate an interrupted save, then check which file a load trusts and what the next save
 * cleans up.
 */
#include "data/storage/files/ReadWriteFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <random>

#include "data/storage/files/FileNotFoundError.h"
#include "engine/core/Settings.h"

namespace ramparion::DiskData {
namespace {

struct Note {
    std::string Title;
    int Count = 0;
    bool operator==(const Note&) const = default;
};
void to_json(nlohmann::json& j, const Note& n) {
    j = {{"Title", n.Title}, {"Count", n.Count}};
}
// Reading with at() throws when a key is absent, so an incomplete document fails the load instead
// of giving a half-filled Note.
void from_json(const nlohmann::json& j, Note& n) {
    j.at("Title").get_to(n.Title);
    j.at("Count").get_to(n.Count);
}

class ReadWriteFileTest : public ::testing::Test {
  protected:
    ReadWriteFileTest() {
        std::random_device random;
        // The random suffix keeps test processes that run at the same time out of each other's
        // directories.
        dir = std::filesystem::temp_directory_path() /
              ("ramparion-files-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(dir);
        engine::Settings::Instance().SetForTest("aes_key_text", "Kx7pQ2mZ9vB4nR8sT1wY6uE3oI5aL0dF");
    }
    ~ReadWriteFileTest() override {
        // Settings is a process-wide instance, so the test key must not outlive this fixture.
        engine::Settings::Instance().ResetForTest();
        // With an error code, remove_all reports failure without throwing; an exception leaving a
        // destructor would end the process.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Steps frames until the worker's result is back on the main thread.
    template <class T>
    const engine::Task<T>& Await(const engine::Task<T>& task) {
        // The ten-second limit turns a task that never finishes into a test failure instead of a
        // hang.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) app.Step();
        EXPECT_TRUE(task.IsCompleted());
        // This is the caller's own task by reference, so the task must be a named variable that
        // outlives the use of the result.
        return task;
    }
    void Save(const Note& note, const std::string& path, bool encrypt) {
        auto task = ReadWriteFile::SaveToDisk(note, path, encrypt);
        Await(task);
        // ASSERT returns from this helper only; the calling test goes on after a failed save.
        ASSERT_FALSE(task.IsFaulted());
    }
    Note Load(const std::string& path, bool encrypt) {
        auto task = ReadWriteFile::LoadFromDisk<Note>(path, encrypt);
        // Result() throws for a faulted task, so a failed load ends the test here. The Note is
        // copied out before the local task is destroyed.
        return Await(task).Result();
    }
    std::string Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Write(const std::filesystem::path& path, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // the next call reads them.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string P(const char* name) { return (dir / name).string(); }

    engine::Application app;
    std::filesystem::path dir;
};

TEST_F(ReadWriteFileTest, PlainSavesReplaceAndLeaveNoTemporaries) {
    const std::string path = P("note.json");
    Save({"caf\xC3\xA9 \xE6\x97\xA5", 1}, path, false);
    EXPECT_EQ(Bytes(path), "{\"Count\":1,\"Title\":\"caf\xC3\xA9 \xE6\x97\xA5\"}");
    Save({"second", 2}, path, false);
    EXPECT_EQ(Load(path, false), (Note{"second", 2}));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_FALSE(std::filesystem::exists(path + ".bak"));
}

TEST_F(ReadWriteFileTest, EncryptedSavesGoToTheBytesName) {
    const std::string path = P("secret");
    Save({"hidden", 7}, path, true);
    // An encrypted save appends .bytes to the given path, but a load takes the path as it stands,
    // so callers must add the suffix themselves when loading.
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_TRUE(std::filesystem::exists(path + ".bytes"));
    EXPECT_EQ(Bytes(path + ".bytes").find("hidden"), std::string::npos);
    EXPECT_EQ(Load(path + ".bytes", true), (Note{"hidden", 7}));

    auto missing = ReadWriteFile::LoadFromDisk<Note>(path, true);
    Await(missing);
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), FileNotFoundError);
    // For a pointer type the default is null, which lets a caller tell a missing file from a
    // stored empty Note.
    auto fallback = ReadWriteFile::LoadOrDefaultFromDisk<std::shared_ptr<Note>>(path, true);
    EXPECT_EQ(Await(fallback).Result(), nullptr);
}

TEST_F(ReadWriteFileTest, LoadOrDefaultTurnsEveryFailureIntoTheDefault) {
    Write(P("bad.json"), "{not json");
    Save({"plain", 1}, P("plain.json"), false);
    // The three failures are a missing file, malformed JSON, and a plain file read as encrypted.
    // The strict load below faults on the same inputs, which shows that the default really hides
    // an error.
    for (auto [path, encrypt] :
         {std::pair{P("none.json"), false}, {P("bad.json"), false}, {P("plain.json"), true}}) {
        SCOPED_TRACE(path);
        auto task = ReadWriteFile::LoadOrDefaultFromDisk<Note>(path, encrypt);
        EXPECT_EQ(Await(task).Result(), Note{});
        auto strict = ReadWriteFile::LoadFromDisk<Note>(path, encrypt);
        EXPECT_TRUE(Await(strict).IsFaulted());
    }
}

TEST_F(ReadWriteFileTest, ASaveInterruptedAfterItsTemporaryStillLoads) {
    const std::string path = P("note.json");
    Save({"old", 1}, path, false);
    // A crash before the rename leaves a complete or a half-written temporary beside the target.
    Write(path + ".tmp", "{\"Count\":2,\"Ti");
    // The target exists, so the truncated temporary is ignored.
    EXPECT_EQ(Load(path, false), (Note{"old", 1}));
    // The next save is not blocked by the leftover and replaces it.
    Save({"new", 3}, path, false);
    EXPECT_EQ(Load(path, false), (Note{"new", 3}));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(ReadWriteFileTest, BackupNameIsReadOnlyWhenTheTargetIsMissing) {
    const std::string path = P("note.json");
    // What a crash between moving the old file away and moving the new one in leaves behind.
    Write(path + ".bak", "{\"Count\":1,\"Title\":\"from bak\"}");
    Write(path + ".tmp", "{\"Count\":2,\"Title\":\"from tmp\"}");
    // The backup wins although the temporary is complete and holds the higher count: a temporary
    // is not read even when the target is missing.
    EXPECT_EQ(Load(path, false), (Note{"from bak", 1}));
    Save({"saved", 4}, path, false);
    EXPECT_FALSE(std::filesystem::exists(path + ".bak"));
    EXPECT_EQ(Load(path, false), (Note{"saved", 4}));
}

TEST_F(ReadWriteFileTest, RemoveFile) {
    const std::string path = P("note.json");
    // A plain try block is used instead of EXPECT_THROW because the file name carried by the error
    // is checked too.
    try {
        ReadWriteFile::RemoveFile(path);
        ADD_FAILURE() << "no error";
    } catch (const FileNotFoundError& e) {
        EXPECT_EQ(e.FileName(), path);
    }
    Save({"x", 1}, path, false);
    ReadWriteFile::RemoveFile(path);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ReadWriteFileTest, AFailedSaveKeepsTheOldFile) {
    const std::string path = P("note.json");
    Save({"old", 1}, path, false);
    // A directory under the temporary's name makes the save fail before it can touch the target.
    std::filesystem::create_directory(path + ".tmp");  // cannot be opened as a file
    auto task = ReadWriteFile::SaveToDisk(Note{"new", 2}, path, false);
    EXPECT_TRUE(Await(task).IsFaulted());
    EXPECT_EQ(Load(path, false), (Note{"old", 1}));
}

}  // namespace
}  // namespace ramparion::DiskData
