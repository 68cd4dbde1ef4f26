// ramparion: the game's front end and its command line.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/BattleRunner.h"
#include "app/CommandLine.h"
#include "app/GameScenes.h"
#include "app/GameScreen.h"
#include "app/HeadlessFrame.h"
#include "data/config/validation/DataValidator.h"
#include "engine/core/Application.h"
#include "engine/core/Version.h"
#include "engine/platform/Paths.h"
#include "engine/render/FrontEnd.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"

namespace {

// Set by the signal handler and polled by the frame loops; the battle commands get its address.
std::atomic<bool> interrupted{false};

// Does nothing but set the flag, as a signal handler may not print, lock or allocate. The loops
// act on it at their next frame.
void OnSignal(int) {
    interrupted = true;
}

// How long the program waits past its frame limit for a start-up that is still writing.
constexpr auto kStartUpGrace = std::chrono::seconds(30);

// Returns the code so that callers can report and leave in one statement: 2 for a command line
// that makes no sense, 1 for anything that fails later.
int Fail(const std::string& message, int code = 1) {
    std::fprintf(stderr, "ramparion: %s\n", message.c_str());
    return code;
}

// The latest start-up pass of the loading scene.
class StartUpWatch {
  public:
    // A new pass replaces the one before, so the checks below speak of the latest pass only.
    void Track(engine::Task<void> pass) { pass_ = std::move(pass); }
    bool Running() const { return pass_ && !pass_->IsCompleted(); }
    bool Failed() const { return pass_ && pass_->IsFaulted(); }
    // Call only when Failed() is true, since it reads pass_ without checking that there is one.
    std::string Error() const { return "start-up failed: " + pass_->FaultMessage(); }

  private:
    std::optional<engine::Task<void>> pass_;
};

// Plays the game without --battles: sets up the application and the loading scene, runs frames in
// a window or stepped, then reports a failed start-up or writes the screenshot.
int Run(const ramparion::app::CommandLine& cl) {
    using namespace ramparion::app;
    // Comes before the loading scene, whose start-up may already read or write the save.
    if (cl.dataDir) engine::SetDataDir(*cl.dataDir);
    engine::ApplicationOptions options;
    if (cl.seed) options.seed = *cl.seed;
    engine::FrontEnd frontEnd;
    // A screenshot never needs a window.
    bool windowed = !cl.headless && !cl.screenshot;
    options.headless = !windowed;
    engine::Application app(options);
    // A window that cannot open is not an error: the run goes on in the stepped loop with the
    // picture size as its screen.
    if (windowed && !frontEnd.OpenWindow(app, GameScreen::kWindowWidth, GameScreen::kWindowHeight,
                                         "Ramparion")) {
        std::fprintf(stderr, "ramparion: %s; running headless\n", frontEnd.lastError().c_str());
        windowed = false;
    }
    engine::CanvasSystem& ui = app.Service<engine::CanvasSystem>();
    // The UI keeps a plain pointer into frontEnd, which is why it is set back to null before
    // returning.
    ui.SetTextMeasurer(&frontEnd.textMeasurer());
    if (!windowed) ui.SetScreenSize(GameScreen::kPictureWidth, GameScreen::kPictureHeight);
    frontEnd.SetPointerSink([&app](const engine::WindowPointerEvent& e) {
        app.Service<engine::EventSystem>().Feed(e);
    });

    StartUpWatch startUp;
    RegisterGameScenes(app, [&startUp](engine::Task<void> pass) { startUp.Track(pass); });
    app.scenes().LoadSceneNow(kLoadingScene);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const int64_t limit = FrameLimit(cl);

    if (windowed) {
        int64_t frames = 0;
        frontEnd.RunWindowed(app, [&] {
            if (interrupted) app.RequestQuit();
            if (startUp.Failed()) return false;
            // A start-up still running overrides the frame limit, so a short --frames cannot cut
            // off the writing of a new game. With no limit the counter is never touched.
            return limit < 0 || frames++ < limit || startUp.Running();
        });
    } else {
        if (limit < 0)
            std::fputs(
                "ramparion: running headless until interrupted (--frames N or --seconds S)\n",
                stderr);
        for (int64_t frame = 0; limit < 0 || frame < limit; ++frame) {
            if (interrupted) app.RequestQuit();
            HeadlessFrame::Step(app);
            // Tested after the step, so an interrupt still gets one last frame.
            if (app.quitRequested() || startUp.Failed()) break;
        }
        // Never stop in the middle of the start-up: a new game may still be writing.
        const auto deadline = std::chrono::steady_clock::now() + kStartUpGrace;
        // Frames must go on here, since the start-up advances with them. An interrupt, a quit or
        // the end of the grace time gives up the wait.
        while (startUp.Running() && !interrupted && !app.quitRequested() &&
               std::chrono::steady_clock::now() < deadline) {
            HeadlessFrame::Step(app);
            // Gives background writes time to finish instead of spinning through empty frames.
            if (startUp.Running()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    if (startUp.Failed()) {
        ui.SetTextMeasurer(nullptr);
        return Fail(startUp.Error());
    }
    // Reached when the grace time ran out or the game itself quit too early; an interrupt is the
    // user's wish and is not reported as a failure.
    if (startUp.Running() && !interrupted) {
        ui.SetTextMeasurer(nullptr);
        return Fail("start-up did not finish");
    }
    int status = 0;
    if (cl.screenshot && !frontEnd.RenderToPng(app, *cl.screenshot, GameScreen::kPictureWidth,
                                               GameScreen::kPictureHeight))
        status = Fail("cannot write screenshot " + *cl.screenshot + ": " + frontEnd.lastError());
    ui.SetTextMeasurer(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ramparion::app;
    CommandLine cl;
    try {
        cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        return Fail(e.what(), 2);
    }
    if (cl.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("ramparion %s\n", engine::EngineVersion());
        return 0;
    }
    // Checked here because the parser accepts --speed alone; 2 marks it as a usage error.
    if (cl.speed && !cl.battles) return Fail("option --speed needs --battles", 2);
    // Tested before --validate-data, so with both options given only the battles run.
    if (cl.battles) {
        // Ctrl-C gives up the battle going on and still prints the summary.
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        if (cl.headless) return BattleRunner::RunCommand(cl, std::cout, std::cerr, &interrupted);
        engine::FrontEnd frontEnd;
        return BattleRunner::RunCommandInWindow(cl, frontEnd, std::cout, std::cerr, &interrupted);
    }
    try {
        if (cl.validateData) {
            int problems = ramparion::RunDataValidation(std::cout);
            if (problems == 0) std::cout << "data: no problems\n";
            return problems == 0 ? 0 : 1;
        }
        return Run(cl);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
