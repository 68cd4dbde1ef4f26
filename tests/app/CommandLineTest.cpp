/*
 * Tests the command line at two levels: ParseCommandLine called in-process on argument vectors,
 * and the built program run through a shell. The parser tests compare the returned fields or the
 * text of the thrown std::invalid_argument. The program tests look at exit codes through
 * RunProgram, which drops all output, or keep the program's stderr in a file through RunIn and
 * read it back with ReadAll. ProgramBootTest wipes its data folder before and after each case, so
 * whether a run starts a new game or loads one depends on what the case itself put there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/CommandLine.h"

using ramparion::app::ParseCommandLine;

namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    auto cl =
        ParseCommandLine({"--headless", "--data-dir", "/tmp/x", "--seed", "7", "--frames", "600",
                          "--battles", "3", "--speed", "1.5", "--screenshot", "a.png"});
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.dataDir, "/tmp/x");
    EXPECT_EQ(cl.seed, 7u);
    EXPECT_EQ(cl.frames, 600);
    EXPECT_EQ(cl.battles, 3);
    EXPECT_EQ(cl.speed, 1.5f);
    EXPECT_EQ(cl.screenshot, "a.png");
    // Parsed in a call of its own because --seconds next to --frames is refused.
    EXPECT_EQ(ParseCommandLine({"--seconds", "2.5"}).seconds, 2.5);
}

TEST(CommandLineTest, NameEqualsValueReadsLikeTwoWords) {
    auto cl = ParseCommandLine(
        {"--headless", "--data-dir=/tmp/x=y", "--seed=7", "--frames=600", "--screenshot=a.png"});
    EXPECT_EQ(cl.dataDir, "/tmp/x=y") << "only the first '=' splits";
    EXPECT_EQ(cl.seed, 7u);
    EXPECT_EQ(cl.frames, 600);
    EXPECT_EQ(cl.screenshot, "a.png");
    // The assignment replaces the whole result, so the --frames=600 above is gone and the limit
    // below comes from --seconds alone.
    cl = ParseCommandLine({"--battles=2", "--speed=1.5", "--seconds=1e9"});
    EXPECT_EQ(cl.battles, 2);
    EXPECT_EQ(cl.speed, 1.5f);
    // 1e9 seconds, the top of the accepted range, at 60 frames a second gives 60,000,000,000
    // frames, which needs a count wider than 32 bits.
    EXPECT_EQ(ramparion::app::FrameLimit(cl), 60'000'000'000);
}

TEST(CommandLineTest, RejectsBadInputWithOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The numbers in the messages are the limits of the types: 2^63-1 for frames, 2^64-1 for the
    // seed, 2^31-1 for battles. A seed of '-1' has to be refused, as an unsigned conversion could
    // wrap it to the largest value. An unknown option is named without its '=value' part, and
    // '--frames=' counts as an empty value, so its message differs from that of a bare '--frames'.
    std::vector<Case> cases = {
        {{"--fly"}, "unknown option '--fly' (see --help)"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "ten"},
         "option --frames needs a count from 0 to 9223372036854775807, not 'ten'"},
        {{"--frames", "-1"},
         "option --frames needs a count from 0 to 9223372036854775807, not '-1'"},
        {{"--seed", "12x"},
         "option --seed needs a whole number from 0 to 18446744073709551615, not '12x'"},
        {{"--seed", "-1"},
         "option --seed needs a whole number from 0 to 18446744073709551615, not '-1'"},
        {{"--speed", "2"}, "option --speed takes 1, 1.5 or 3, not '2'"},
        {{"--battles", "0"}, "option --battles needs a count from 1 to 2147483647, not '0'"},
        {{"--seconds", "nan"},
         "option --seconds needs a time from 0 to 1000000000 seconds, not 'nan'"},
        {{"--seconds", "inf"},
         "option --seconds needs a time from 0 to 1000000000 seconds, not 'inf'"},
        {{"--seconds", "1e308"},
         "option --seconds needs a time from 0 to 1000000000 seconds, not '1e308'"},
        {{"--seconds", "-0.5"},
         "option --seconds needs a time from 0 to 1000000000 seconds, not '-0.5'"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--fly=high"}, "unknown option '--fly' (see --help)"},
        {{"--frames="}, "option --frames needs a count from 0 to 9223372036854775807, not ''"},
        {{"--frames", "1", "--seconds", "1"}, "options --frames and --seconds cannot be combined"},
    };
    for (auto& c : cases) {
        try {
            ParseCommandLine(c.args);
            // Reached only when nothing was thrown; it records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const std::invalid_argument& e) {
            // The expected side is a std::string, so this compares the text and not two pointers.
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// The program itself: exit codes scripts rely on.
int RunProgram(const std::string& args) {
    // One data folder per test process: ctest runs the cases side by side.
    std::string dir = (std::filesystem::temp_directory_path() /
                       ("ramparion-cli-test-" + std::to_string(::getpid())))
                          .string();
    // The arguments are pasted in unquoted so that the shell splits one string into several
    // options.
    std::string cmd =
        std::string(RAMPARION_EXE) + " --data-dir " + dir + " " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code itself. Anything but a normal exit
    // becomes -1, which matches none of the codes the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProgramTest, ExitCodes) {
    // The folder is not wiped between these calls, so a later run starts on whatever an earlier
    // one left in it.
    EXPECT_EQ(RunProgram("--headless --frames 600"), 0);
    EXPECT_EQ(RunProgram("--headless --seconds 1 --seed 3"), 0);
    EXPECT_EQ(RunProgram("--version"), 0);
    EXPECT_EQ(RunProgram("--help"), 0);
    // 2 stands for a refused command line; a failure after the options were accepted gives 1, as
    // the boot tests below show.
    EXPECT_EQ(RunProgram("--bogus"), 2);
    // The parser accepts 3 as a speed, so the refusal comes from the missing --battles.
    EXPECT_EQ(RunProgram("--speed 3"), 2) << "a speed is only for battles";
    EXPECT_EQ(RunProgram("--headless --seconds nan"), 2) << "would run for ever";
    EXPECT_EQ(RunProgram("--headless --seconds=inf"), 2);
    EXPECT_EQ(RunProgram("--validate-data"), 0) << "the shipped data passes its own checks";
}

TEST(ProgramTest, ScreenshotWritesAPng) {
    auto file = std::filesystem::temp_directory_path() /
                ("ramparion-cli-test-shot-" + std::to_string(::getpid()) + ".png");
    // A picture left by an earlier process with the same id would otherwise satisfy the check.
    std::filesystem::remove(file);
    ASSERT_EQ(RunProgram("--headless --frames 3 --screenshot " + file.string()), 0);
    std::ifstream in(file, std::ios::binary);
    // Zero-filled, so a missing or short file compares unequal instead of reading uninitialised
    // bytes.
    char magic[8] = {};
    in.read(magic, 8);
    // The length is passed because the array has no terminator; the eight bytes are the signature
    // that opens every PNG file.
    EXPECT_EQ(std::string(magic, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::filesystem::remove(file);
}

// Runs the program on its own data folder; stderr goes to `errors`.
int RunIn(const std::filesystem::path& dir, const std::string& args,
          const std::filesystem::path& errors) {
    // The redirection truncates the file, so it holds the messages of the latest run only.
    std::string cmd = std::string(RAMPARION_EXE) + " --data-dir " + dir.string() + " " + args +
                      " >/dev/null 2>" + errors.string();
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened reads as an empty string, so callers that need the file to exist
// must check for that.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ProgramBootTest : public ::testing::Test {
  protected:
    // The members below are already initialised when this body runs. Wiping here too covers a
    // folder left by a process that never reached its destructor.
    ProgramBootTest() { std::filesystem::remove_all(dir); }
    ~ProgramBootTest() override { std::filesystem::remove_all(dir); }

    // Must stay declared before the two paths below, which are built from it in declaration order.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("ramparion-boot-test-" + std::to_string(::getpid()));
    // Lies beside the folder, not in it, so wiping the folder leaves it alone and each test
    // removes it itself.
    std::filesystem::path errors = dir.string() + ".err";
    std::filesystem::path save = dir / "Ramparion.realm";
};

TEST_F(ProgramBootTest, AnEmptyFolderStartsANewGameThatTheNextRunLoads) {
    ASSERT_EQ(RunIn(dir, "--headless --frames 10", errors), 0) << ReadAll(errors);
    ASSERT_TRUE(std::filesystem::exists(save));
    EXPECT_NE(ReadAll(dir / "preferences.json").find("app_version"), std::string::npos);
    // The folder still holds the first run's save, so this start takes the loading path.
    EXPECT_EQ(RunIn(dir, "--headless --frames 10", errors), 0) << ReadAll(errors);
    std::filesystem::remove(errors);
}

// The start-up's background work lands in fixed frames: the same frame count gives the same
// picture, byte for byte, whether the loading bar or the home view is showing by then.
TEST_F(ProgramBootTest, TheSameFrameCountGivesTheSamePicture) {
    std::string pictures[2];
    for (std::string& picture : pictures) {
        // Without this the second run would load the first one's save and start from a different
        // state.
        std::filesystem::remove_all(dir);
        const std::filesystem::path png = dir.string() + ".png";
        ASSERT_EQ(
            RunIn(dir, "--headless --seed 4 --frames 120 --screenshot " + png.string(), errors), 0)
            << ReadAll(errors);
        picture = ReadAll(png);
        std::filesystem::remove(png);
    }
    // Two unreadable files would both give empty strings and compare equal.
    ASSERT_FALSE(pictures[0].empty());
    // A plain comparison keeps a failure from printing both binary pictures.
    EXPECT_TRUE(pictures[0] == pictures[1]);
    std::filesystem::remove(errors);
}

TEST_F(ProgramBootTest, ASaveThatCannotBeOpenedFailsClearlyAndIsKept) {
    // A single byte too: only a missing or empty file starts a new game.
    for (const std::string& damaged : {std::string(9000, '\x13'), std::string("x")}) {
        SCOPED_TRACE(damaged.size());
        std::filesystem::create_directories(dir);
        {
            // The inner scope closes the stream, so the bytes are on disk before the program
            // starts.
            std::ofstream out(save, std::ios::binary);
            out << damaged;
        }
        EXPECT_EQ(RunIn(dir, "--headless --frames 10", errors), 1);
        const std::string text = ReadAll(errors);
        EXPECT_NE(text.find("ramparion: start-up failed: The saved game cannot be opened"),
                  std::string::npos)
            << text;
        // The refused file must keep its bytes: neither a new game nor a save on exit may replace
        // it.
        EXPECT_EQ(ReadAll(save), damaged);
        std::filesystem::remove(errors);
    }
}

// With no display the battles fall back to the headless form, saying so on one line.
TEST_F(ProgramBootTest, BattlesWithoutADisplayRunHeadless) {
    const std::filesystem::path lines = dir.string() + ".out";
    // Built by hand because RunIn discards stdout, which is needed here. The assignments in front
    // set the variables for this one command.
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                            std::string(RAMPARION_EXE) + " --data-dir " + dir.string() +
                            " --battles 2 --speed 3 --seconds 2 >" + lines.string() + " 2>" +
                            errors.string();
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadAll(errors);
    EXPECT_EQ(ReadAll(errors), "ramparion: no display (video driver dummy); running headless\n");
    const std::string out = ReadAll(lines);
    // The two-second limit cuts the first battle short, so it is reported as given up at 2.0.
    // Speed 3 does not stretch either figure.
    EXPECT_NE(out.find("battle wave=1 result=GiveUp seconds=2.0 "), std::string::npos) << out;
    EXPECT_NE(out.find("\nsimulated 2.0 s in "), std::string::npos) << out;
    std::filesystem::remove(errors);
    std::filesystem::remove(lines);
}

TEST_F(ProgramBootTest, AScreenshotThatCannotBeWrittenSaysSoOnOneLine) {
    EXPECT_EQ(RunIn(dir, "--headless --screenshot /nonexistent-dir/shot.png", errors), 1);
    const std::string text = ReadAll(errors);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the reason after the last colon is left open.
    EXPECT_EQ(text.rfind("ramparion: cannot write screenshot /nonexistent-dir/shot.png: ", 0), 0u)
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    std::filesystem::remove(errors);
}

}  // namespace
