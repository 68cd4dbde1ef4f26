/*
 * Checks that preferences keep their values and types across reloads and survive damaged files,
 * interrupted writes and failed saves. Each test works in its own temporary folder and usually
 * opens a second Preferences on the same file, so what it reads comes from disk and not from
 * memory. Every change is written out at once, without a call to Save. The last test covers the
 * process-wide instance, which finds its file through the data folder.
 */
#include "engine/core/Preferences.h"

#include <gtest/gtest.h>

#include <iterator>

#include "engine/core/LogCapture.h"
#include "engine/core/TempDir.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

using engine::testing::TempDir;

class PreferencesTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return dir / Preferences::FileName; }
    TempDir dir;
};

TEST_F(PreferencesTest, TypedValuesSurviveAReload) {
    {
        Preferences prefs(File());
        prefs.SetInt("app_version", 42);
        // The lowest 32-bit integer, written as a subtraction because 2147483648 does not fit in
        // an int and so cannot simply be negated.
        prefs.SetInt("negative", -2147483647 - 1);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("selected-locale", "zh-Hans \xE4\xB8\xAD\xE6\x96\x87");
    }
    Preferences prefs(File());
    EXPECT_EQ(prefs.GetInt("app_version"), 42);
    EXPECT_EQ(prefs.GetInt("negative"), -2147483647 - 1);
    // Compared exactly: the text form in the file has to give back the very same float.
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_EQ(prefs.GetString("selected-locale"), "zh-Hans \xE4\xB8\xAD\xE6\x96\x87");
    EXPECT_TRUE(prefs.HasKey("volume"));
}

TEST_F(PreferencesTest, MissingOrOtherTypeGivesTheDefault) {
    Preferences prefs(File());
    prefs.SetInt("n", 3);
    prefs.SetFloat("f", 1.0f);
    prefs.SetString("s", "7");
    struct Case {
        const char* key;
        int32_t asInt;
        float asFloat;
        std::string asString;
    };
    // A getter returns its default when the stored type differs and never converts. "s" holds the
    // text "7", yet reading it as an integer gives -1.
    const Case cases[] = {
        {"n", 3, -1.0f, "d"},
        {"f", -1, 1.0f, "d"},
        {"s", -1, -1.0f, "7"},
        {"absent", -1, -1.0f, "d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(prefs.GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(prefs.GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(prefs.GetString(c.key, "d"), c.asString) << c.key;
    }
    // Setting a key replaces its type along with its value, so the integer 3 is gone.
    prefs.SetString("n", "now text");
    EXPECT_EQ(prefs.GetInt("n", -1), -1);
}

TEST_F(PreferencesTest, DeletesArePersisted) {
    {
        Preferences prefs(File());
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.DeleteKey("a");
        // Deleting an unknown key is allowed and must not disturb the others.
        prefs.DeleteKey("never-there");
    }
    {
        Preferences prefs(File());
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetInt("b"), 2);
        prefs.DeleteAll();
    }
    EXPECT_FALSE(Preferences(File()).HasKey("b"));
}

TEST_F(PreferencesTest, InterruptedWriteLeavesTheLastCompleteFile) {
    // A temporary object writes the value and is gone at the end of the line, leaving just the
    // file.
    Preferences(File()).SetInt("app_version", 5);
    // A write killed before its rename leaves only a temp file behind, complete or cut short.
    for (const char* leftover : {R"({"app_version": 9})", R"({"app_vers)"}) {
        dir.Write("preferences.json.tmp", leftover);
        Preferences prefs(File());
        EXPECT_EQ(prefs.GetInt("app_version"), 5) << leftover;
    }
    Preferences prefs(File());
    prefs.SetInt("app_version", 6);
    // The next successful write uses up or clears the leftover temp file.
    EXPECT_FALSE(std::filesystem::exists(dir / "preferences.json.tmp"));
    EXPECT_EQ(Preferences(File()).GetInt("app_version"), 6);
}

TEST_F(PreferencesTest, DamagedFileIsKeptUntilTheNextChange) {
    struct Case {
        const char* text;
        bool keepsGoodEntries;
    };
    // The first three rows yield nothing: cut-off text, an array instead of an object, and a
    // number beyond the range of a double. The last is valid JSON with some unusable values, so
    // only those entries are dropped and app_version stays 3.
    const Case cases[] = {
        {R"({"app_version": 3, "broken)", false},
        {R"(["app_version"])", false},
        {R"({"app_version": 3, "too_large": 1e400})", false},
        {R"({"app_version": 3, "list": [1, 2], "flag": true, "huge": 99999999999,
             "unsigned": 18446744073709551615})",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Clears the backup of the previous row, so the one read below can only come from this
        // row.
        std::filesystem::remove(dir / "preferences.json.bad");
        dir.Write(Preferences::FileName, c.text);
        LogCapture capture;
        Preferences prefs(File());
        EXPECT_EQ(prefs.GetInt("app_version", -1), c.keepsGoodEntries ? 3 : -1);
        EXPECT_FALSE(prefs.HasKey("list"));
        EXPECT_FALSE(prefs.HasKey("unsigned"));
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Damaged preferences file"));
        // Nothing has changed since loading, so Save succeeds without touching the damaged file.
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(dir.Read(Preferences::FileName), c.text);  // reads never replace it

        prefs.SetString("selected-locale", "en");
        // The first change moves the damaged text aside unaltered before the new file takes its
        // place.
        EXPECT_EQ(dir.Read("preferences.json.bad"), c.text);
        Preferences reread(File());
        EXPECT_EQ(reread.GetString("selected-locale"), "en");
        EXPECT_EQ(reread.GetInt("app_version", -1), c.keepsGoodEntries ? 3 : -1);
        // Still the single error from the first load: neither the write nor reading the repaired
        // file reports another.
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    }
}

TEST_F(PreferencesTest, FailedWriteKeepsTheValueAndRetries) {
    dir.Write("blocker", "a file where the folder should be");
    LogCapture capture;
    // The parent of this path is an ordinary file, so the folder cannot be created and every write
    // fails.
    Preferences prefs(dir / "blocker" / Preferences::FileName);
    prefs.SetInt("app_version", 7);
    EXPECT_EQ(prefs.GetInt("app_version"), 7);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Could not save preferences"));
    // The value is still unsaved, so Save tries again and reports the failure.
    EXPECT_FALSE(prefs.Save());
    // Only "blocker" may be left in the folder; a failed write must not leave files behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(PreferencesTest, InstanceLivesInTheDataFolder) {
    SetDataDir(dir / "data");
    Preferences& prefs = Preferences::Instance();
    prefs.ResetForTest();
    prefs.SetInt("appmetrica_game_closed", 1);
    EXPECT_EQ(prefs.File(), dir / "data" / Preferences::FileName);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / Preferences::FileName));
    // Makes the shared instance forget its loaded values and file, so the next access looks in the
    // new data folder, where the key does not exist.
    prefs.ResetForTest();
    SetDataDir(dir / "other");
    EXPECT_FALSE(prefs.HasKey("appmetrica_game_closed"));
    // The instance and the data folder are shared by the whole process, so later tests must not
    // inherit this test's state.
    prefs.ResetForTest();
    SetDataDir({});
}

}  // namespace
}  // namespace engine
