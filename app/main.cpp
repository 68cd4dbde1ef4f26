// ramparion: the game's front end and its command line.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameScenes.h"
#include "engine/core/Application.h"
#include "engine/core/Version.h"
#include "engine/platform/Paths.h"

namespace {

std::atomic<bool> interrupted{false};

void OnSignal(int) {
    interrupted = true;
}

int Fail(const std::string& message, int code = 1) {
    std::fprintf(stderr, "ramparion: %s\n", message.c_str());
    return code;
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
    for (const char* later : {"--battles", "--speed", "--screenshot", "--validate-data"}) {
        bool asked = (std::string(later) == "--battles" && cl.battles) ||
                     (std::string(later) == "--speed" && cl.speed) ||
                     (std::string(later) == "--screenshot" && cl.screenshot) ||
                     (std::string(later) == "--validate-data" && cl.validateData);
        if (asked)
            return Fail(std::string("option ") + later + " is not available in this build", 2);
    }

    try {
        if (cl.dataDir) engine::SetDataDir(*cl.dataDir);
        engine::ApplicationOptions options;
        options.headless = true;
        if (cl.seed) options.seed = *cl.seed;
        if (!cl.headless)
            std::fputs("ramparion: no window support in this build yet; running headless\n",
                       stderr);

        engine::Application app(options);
        RegisterGameScenes(app);
        app.scenes().LoadSceneNow(kLoadingScene);

        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        int64_t limit = cl.frames ? *cl.frames
                        : cl.seconds
                            ? static_cast<int64_t>(*cl.seconds / engine::Time::kFixedFrame + 0.5)
                            : -1;
        if (limit < 0)
            std::fputs(
                "ramparion: running headless until interrupted (--frames N or --seconds S to "
                "stop)\n",
                stderr);
        for (int64_t frame = 0; limit < 0 || frame < limit; ++frame) {
            if (interrupted) app.RequestQuit();
            app.Step();
            if (app.quitRequested()) break;
        }
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return 0;
}
