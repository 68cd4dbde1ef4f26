/*
 * Checks how the assets and data folders are chosen from environment variables, an explicit choice
 * and defaults, and when the data folder is created. The chosen folder is process-wide state,
 * which the fixture clears after each test, and the paths that get created lie inside a temporary
 * folder.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/ScopedEnv.h"
#include "engine/core/TempDir.h"

namespace engine {
namespace {

using engine::testing::ScopedEnv;
using engine::testing::TempDir;

// Leaves the data folder choice as it found it.
class PathsTest : public ::testing::Test {
  protected:
    void TearDown() override { SetDataDir({}); }
    ScopedEnv env;
    TempDir dir;
};

TEST_F(PathsTest, AssetsFolderFromTheEnvironmentFirst) {
    env.Set("RAMPARION_ASSETS", dir.Path().string());
    EXPECT_EQ(AssetsDir(), dir.Path());
    env.Unset("RAMPARION_ASSETS");
    // With the variable unset the lookup must still find a real assets folder, recognised here by
    // its settings file.
    EXPECT_TRUE(std::filesystem::exists(AssetsDir() / "settings.json")) << AssetsDir();
}

TEST_F(PathsTest, DefaultDataFolder) {
    struct Case {
        const char* xdg;  // nullptr: unset
        std::string expected;
    };
    const std::string home = dir.Path().string();
    // Only an absolute XDG_DATA_HOME counts. Unset, empty and relative values all fall back to the
    // folder under HOME.
    const Case cases[] = {
        {"/xdg/data", "/xdg/data/ramparion"},
        {nullptr, home + "/.local/share/ramparion"},
        {"", home + "/.local/share/ramparion"},
        {"relative/data", home + "/.local/share/ramparion"},
    };
    env.Set("HOME", home);
    for (const auto& c : cases) {
        if (c.xdg)
            env.Set("XDG_DATA_HOME", c.xdg);
        else
            env.Unset("XDG_DATA_HOME");
        EXPECT_EQ(DefaultDataDir(), std::filesystem::path(c.expected)) << (c.xdg ? c.xdg : "unset");
    }
}

TEST_F(PathsTest, ChosenDataFolderIsCreatedOnFirstUse) {
    auto chosen = dir / "nested/save";
    SetDataDir(chosen);
    // Choosing a folder does not touch the disk. DataDir() creates it, including the missing
    // parent "nested".
    EXPECT_FALSE(std::filesystem::exists(chosen));
    EXPECT_EQ(DataDir(), chosen);
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
}

TEST_F(PathsTest, EmptyChoiceGoesBackToTheDefault) {
    // DataDir() creates the default folder too, so the default is pointed into the temporary
    // folder first.
    env.Set("XDG_DATA_HOME", (dir / "xdg").string());
    SetDataDir(dir / "other");
    SetDataDir({});
    EXPECT_EQ(DataDir(), dir / "xdg" / "ramparion");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "ramparion"));
}

TEST_F(PathsTest, DataFolderThatCannotBeMadeIsAClearError) {
    dir.Write("file", "x");
    // The parent is a regular file, so no folder can be made below it, whatever rights the test
    // runs with.
    SetDataDir(dir / "file" / "save");
    try {
        DataDir();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot create the data folder"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
