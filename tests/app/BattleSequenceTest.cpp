// The battles command driven frame by frame: stepped, in a window, and stopped half-way.
#include "app/BattleSequence.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/BattleRunner.h"
#include "app/CommandLine.h"
#include "app/ScratchSave.h"
#include "battle/GameManager.h"
#include "data/storage/Database.h"
#include "data/storage/DbHelper.h"
#include "data/storage/records/Player.h"
#include "engine/core/Application.h"
#include "engine/core/Preferences.h"
#include "engine/core/ScopedEnv.h"
#include "engine/platform/Paths.h"
#include "engine/render/FrontEnd.h"

namespace ramparion::app {
namespace {

// Shared by both ways of running the battles; their lines can be compared only because the seed is
// the same.
constexpr uint64_t kSeed = 42;

const std::regex kBattleLine(
    R"(battle wave=\d+ result=(Win|Lose|GiveUp) seconds=\d+\.\d kills=\d+ gold=\d+ exp=\d+)");
const std::regex kSummary(R"(simulated \d+\.\d s in \d+\.\d\d s \(x\d+ real time\))");

// A final newline adds no empty entry and empty text gives no lines, so the size counts the
// printed lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

engine::ApplicationOptions Seeded(bool headless = true) {
    engine::ApplicationOptions options;
    options.seed = kSeed;
    options.headless = headless;
    return options;
}

// Leaving `seconds` out means no limit on the total game time.
CommandLine Battles(int battles, std::optional<double> seconds = {}) {
    CommandLine cl;
    cl.battles = battles;
    cl.speed = 3;
    cl.seed = kSeed;
    cl.seconds = seconds;
    return cl;
}

// The lines of the same battles through the runner's one-call form.
std::vector<std::string> BlockingLines(const CommandLine& cl) {
    ScratchSave save;
    engine::Application app(Seeded());
    BattleRunner runner(app);
    runner.Boot();
    // As the sequence does: the skill buttons cast in auto mode.
    runner.SwitchAutoOn();
    // Taken after the start-up, so that only game time from here on counts towards the limit.
    const double from = app.time().time();
    std::vector<std::string> lines;
    for (int i = 0; i < *cl.battles; ++i) {
        // The next battle starts once the banner has gone and the home screen is back.
        runner.AwaitHomeScreen();
        double maxSeconds = BattleRunner::kDefaultMaxBattleSeconds;
        if (cl.seconds) {
            // What remains of the total goes to the next battle. With a 14 s limit and 9 s gone it
            // gets 5 s; at 14 s or more none starts. Time spent waiting for the home screen counts
            // as well.
            const double elapsed = app.time().time() - from;
            if (elapsed >= *cl.seconds) break;
            maxSeconds = *cl.seconds - elapsed;
        }
        lines.push_back(BattleRunner::FormatLine(runner.PlayNormalBattle(*cl.speed, maxSeconds)));
    }
    // The workers finish before the runner, the application and the folder are destroyed, in that
    // order.
    app.workers().WaitIdle();
    return lines;
}

DiskData::Player StoredPlayer() {
    auto rows = Database::Open(DiskData::DbHelper::GetDbConfig()).All<DiskData::Player>();
    return rows.empty() ? DiskData::Player{} : *rows.front();
}

struct LinesCase {
    const char* name;
    int battles;
    std::optional<double> seconds;
    // Battle lines expected, without the summary that follows them.
    size_t battleLines;
};

TEST(BattleSequenceTest, FrameByFrameGivesTheRunnersLines) {
    const std::vector<LinesCase> cases = {
        {"two whole battles", 2, {}, 2},
        // The first wave is won well before 14 s; the second is given up at the limit and the
        // third never starts.
        {"cut by --seconds", 3, 14.0, 2},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine cl = Battles(c.battles, c.seconds);
        // The blocking run ends completely, with its own application and folder, before the second
        // application is built, so both start from a new game.
        const std::vector<std::string> expected = BlockingLines(cl);
        ASSERT_EQ(expected.size(), c.battleLines);

        ScratchSave save;
        engine::Application app(Seeded());
        std::ostringstream out, err;
        BattleSequence sequence(cl, app, out, err);
        sequence.Begin();
        int64_t frames = 0;
        // Step() comes before Advance(): the application makes a frame and the sequence then acts
        // on it. The call that returns false ends the loop, and the summary has been written by
        // then.
        do {
            app.Step();
            ++frames;
            // The start-up is waited for frame by frame; the short sleep keeps the loop from
            // spinning at full speed meanwhile.
            if (sequence.Booting()) std::this_thread::sleep_for(std::chrono::microseconds(100));
        } while (sequence.Advance());
        app.workers().WaitIdle();

        EXPECT_EQ(sequence.status(), 0) << err.str();
        EXPECT_EQ(err.str(), "");
        std::vector<std::string> lines = Lines(out.str());
        ASSERT_EQ(lines.size(), c.battleLines + 1) << out.str();
        EXPECT_TRUE(std::regex_match(lines.back(), kSummary)) << lines.back();
        // The summary holds measured real time and the blocking run has none, so it goes before
        // the comparison.
        lines.pop_back();
        EXPECT_EQ(lines, expected);
        for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, kBattleLine));
        EXPECT_GT(frames, 0);
        EXPECT_FALSE(sequence.Advance()) << "a finished sequence stays finished";
    }
}

TEST(BattleSequenceTest, AFailedStartUpEndsTheSequenceWithOneLine) {
    ScratchSave save;
    {
        std::ofstream damaged(save.dir() / DiskData::DbHelper::FileName, std::ios::binary);
        damaged << "not a database at all, just some bytes";
    }
    const CommandLine cl = Battles(1);
    engine::Application app(Seeded());
    std::ostringstream out, err;
    BattleSequence sequence(cl, app, out, err);
    sequence.Begin();
    // The frame cap bounds a start-up that never settles; the check on finished() then tells
    // running out of frames from a real end.
    for (int frame = 0; frame < 100000 && sequence.Advance(); ++frame) {
        app.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ASSERT_TRUE(sequence.finished());
    EXPECT_EQ(sequence.status(), 1);
    EXPECT_EQ(out.str(), "") << "no summary after a failed start-up";
    const std::vector<std::string> errors = Lines(err.str());
    ASSERT_EQ(errors.size(), 1u) << err.str();
    // rfind with position 0 looks at the start only, so this checks the prefix and leaves the
    // cause after it open.
    EXPECT_EQ(errors[0].rfind("ramparion: start-up failed: ", 0), 0u) << errors[0];
    app.workers().WaitIdle();
}

// SDL's dummy video driver stands in for a display.
class WindowedBattles : public ::testing::Test {
  protected:
    WindowedBattles() { frontEnd.SetAcceptVirtualDisplay(true); }

    // Both variables are declared ahead of the front end, so they are set before it is built and
    // last until after it is destroyed.
    engine::testing::ScopedEnv env{"SDL_VIDEODRIVER", "dummy"};
    engine::testing::ScopedEnv noSound{"SDL_AUDIODRIVER", "dummy"};
    engine::FrontEnd frontEnd;
};

TEST_F(WindowedBattles, AWindowShowsTheSameBattleAsHeadless) {
    std::string headless;
    {
        // The headless run has its own scope and folder, so the window run below begins with a new
        // game too.
        ScratchSave save;
        CommandLine cl = Battles(1);
        cl.headless = true;
        cl.dataDir = save.dir().string();
        std::ostringstream out, err;
        ASSERT_EQ(BattleRunner::RunCommand(cl, out, err), 0) << err.str();
        headless = out.str();
    }
    ScratchSave save;
    CommandLine cl = Battles(1);
    cl.dataDir = save.dir().string();
    std::ostringstream out, err;
    ASSERT_EQ(BattleRunner::RunCommandInWindow(cl, frontEnd, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "") << "the window opened";
    EXPECT_FALSE(frontEnd.window().isOpen()) << "closed when the battles are over";

    const std::vector<std::string> expected = Lines(headless);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(expected.size(), 2u) << headless;
    ASSERT_EQ(lines.size(), 2u) << out.str();
    EXPECT_EQ(lines[0], expected[0]);
    EXPECT_NE(lines[0].find("result=Win"), std::string::npos) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], kSummary)) << lines[1];
    // Paced in real time at x3, not as fast as the CPU allows.
    const std::smatch ratio = [&] {
        // The match holds iterators into lines[1], so it must search that string itself and not a
        // temporary copy.
        std::smatch m;
        std::regex_search(lines[1], m, std::regex(R"(\(x(\d+) real time\))"));
        return m;
    }();
    // Size 2 is the whole match and the captured number; without a match the size is 0 and
    // ratio[1] would hold nothing to convert.
    ASSERT_EQ(ratio.size(), 2u);
    EXPECT_LE(std::stoi(ratio[1]), 3);
}

TEST_F(WindowedBattles, WithoutADisplayTheBattlesRunHeadless) {
    frontEnd.SetAcceptVirtualDisplay(false);
    ScratchSave save;
    // The 2 s limit cuts the first battle short, which gives the fixed GiveUp line checked below.
    CommandLine cl = Battles(1, 2.0);
    cl.dataDir = save.dir().string();
    std::ostringstream out, err;
    ASSERT_EQ(BattleRunner::RunCommandInWindow(cl, frontEnd, out, err), 0) << err.str();
    const std::vector<std::string> errors = Lines(err.str());
    ASSERT_EQ(errors.size(), 1u) << err.str();
    EXPECT_EQ(errors[0], "ramparion: no display (video driver dummy); running headless");
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2u) << out.str();
    EXPECT_NE(lines[0].find("result=GiveUp seconds=2.0 "), std::string::npos) << lines[0];
}

TEST_F(WindowedBattles, AScreenshotNeverOpensAWindow) {
    ScratchSave save;
    CommandLine cl = Battles(1, 1.0);
    cl.dataDir = save.dir().string();
    // The dummy display is accepted here, so it is the request for a picture that keeps the window
    // shut.
    cl.screenshot = (save.dir() / "shot.png").string();
    std::ostringstream out, err;
    ASSERT_EQ(BattleRunner::RunCommandInWindow(cl, frontEnd, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(frontEnd.windowRenderer(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(*cl.screenshot));
    EXPECT_EQ(Lines(out.str()).size(), 2u) << out.str();
}

struct StopCase {
    const char* name;
    bool windowed;
};

// Two battles asked for; the first is stopped after 60 frames (3 s of game time at x3).
TEST_F(WindowedBattles, StoppingDuringABattleGivesItUpAndStillSummarises) {
    const std::vector<StopCase> cases = {{"interrupted, stepped", false}, {"window closed", true}};
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchSave save;
        const CommandLine cl = Battles(2);
        std::ostringstream out, err;
        std::atomic<bool> interrupted{false};
        // Starts at -1 so that a path which sets no status cannot pass for success.
        int status = -1;
        bool quitSeen = false;
        {
            // The application and the sequence end with this scope, before the save is read back
            // below.
            engine::Application app(Seeded(!c.windowed));
            BattleSequence sequence(cl, app, out, err);
            int frames = 0;
            sequence.eachBattleFrame = [&] {
                // Acts once, on frame 60, and leaves later frames alone. At x3 a frame is 3/60 =
                // 0.05 s of game time, so the stop comes at about 3 s.
                if (++frames != 60) return;
                if (!c.windowed) {
                    interrupted = true;
                    return;
                }
                // Closing goes through SDL's event queue, as a real window's close does, so it
                // takes effect when the events are next read.
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            };
            if (c.windowed) {
                ASSERT_TRUE(frontEnd.OpenWindow(app, 360, 640, "Ramparion"))
                    << frontEnd.lastError();
                status = sequence.RunInWindow(frontEnd, &interrupted);
                frontEnd.CloseWindow();
            } else {
                status = sequence.RunStepped(&interrupted);
            }
            // Copied out because the application is gone when it is checked. The flag tells a
            // closed window from an interrupt, which stops the sequence without it.
            quitSeen = app.quitRequested();
            app.workers().WaitIdle();
        }
        EXPECT_EQ(status, 0) << err.str();
        EXPECT_EQ(err.str(), "");
        EXPECT_EQ(quitSeen, c.windowed);
        const std::vector<std::string> lines = Lines(out.str());
        ASSERT_EQ(lines.size(), 2u) << "the second battle never starts\n" << out.str();
        const std::regex givenUp(R"(battle wave=1 result=GiveUp seconds=(\d+\.\d) .*)");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[0], m, givenUp)) << lines[0];
        // A window may step a few frames more before it sees its close.
        EXPECT_GE(std::stod(m[1]), 2.95);
        // Seconds are printed with one decimal, so the stepped run must show exactly 3.0. The
        // window's 3.4 leaves room for 8 frames of 0.05 s more.
        EXPECT_LE(std::stod(m[1]), c.windowed ? 3.4 : 3.05);
        EXPECT_TRUE(std::regex_match(lines[1], kSummary)) << lines[1];

        // The save got the battle's usual end: the wave is still to be won, and no battle is
        // left on record as cut off by a closed game.
        EXPECT_EQ(StoredPlayer().CurrentWave, 1);
        EXPECT_EQ(engine::Preferences::Instance().GetString(GameManager::GameClosedKey), "");
    }
}

TEST(BattleSequenceTest, AStopDuringTheStartUpLetsTheNewGameFinishWriting) {
    ScratchSave save;
    CommandLine cl = Battles(3);
    cl.headless = true;
    cl.dataDir = save.dir().string();
    // Set before the command even begins, so the stop is pending throughout the start-up.
    std::atomic<bool> interrupted{true};
    std::ostringstream out, err;
    ASSERT_EQ(BattleRunner::RunCommand(cl, out, err, &interrupted), 0) << err.str();
    const std::vector<std::string> lines = Lines(out.str());
    // A single line means the summary alone: none of the three battles was started.
    ASSERT_EQ(lines.size(), 1u) << out.str();
    EXPECT_TRUE(std::regex_match(lines[0], kSummary)) << lines[0];
    const DiskData::Player player = StoredPlayer();
    EXPECT_EQ(player.CurrentWave, 1) << "a whole new game on disk";
    EXPECT_GE(player.Level, 1);
}

}  // namespace
}  // namespace ramparion::app
