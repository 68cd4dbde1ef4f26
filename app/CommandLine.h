#pragma once
// The options of the `ramparion` program, parsed from argv.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ramparion::app {

struct CommandLine {
    // Longest --seconds: about 32 years of game time, far below what a frame count can hold.
    static constexpr double kMaxSeconds = 1e9;

    bool headless = false;
    bool help = false;
    bool version = false;
    bool validateData = false;
    std::optional<std::string> dataDir;
    std::optional<uint64_t> seed;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    std::optional<int> battles;
    std::optional<float> speed;
    std::optional<std::string> screenshot;
};

// Throws std::invalid_argument with a one-line message for an unknown option or a bad value.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// Frames to run: --frames, --seconds in 1/60 s frames, 1 for a lone --screenshot, else -1 (no end).
int64_t FrameLimit(const CommandLine& cl);
std::string UsageText();

}  // namespace ramparion::app
