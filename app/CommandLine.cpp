#include "app/CommandLine.h"

#include <charconv>
#include <stdexcept>

namespace ramparion::app {

namespace {

template <class T>
T ParseNumber(const std::string& option, const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("option " + option + " needs a number, not '" + text + "'");
    return value;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument("option " + a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--version") {
            cl.version = true;
        } else if (a == "--validate-data") {
            cl.validateData = true;
        } else if (a == "--data-dir") {
            cl.dataDir = value();
            if (cl.dataDir->empty())
                throw std::invalid_argument("option --data-dir needs a folder");
        } else if (a == "--seed") {
            cl.seed = ParseNumber<uint64_t>(a, value());
        } else if (a == "--frames") {
            cl.frames = ParseNumber<int64_t>(a, value());
            if (*cl.frames < 0) throw std::invalid_argument("option --frames needs a count >= 0");
        } else if (a == "--seconds") {
            cl.seconds = ParseNumber<double>(a, value());
            if (*cl.seconds < 0) throw std::invalid_argument("option --seconds needs a time >= 0");
        } else if (a == "--battles") {
            cl.battles = ParseNumber<int>(a, value());
            if (*cl.battles < 1) throw std::invalid_argument("option --battles needs a count >= 1");
        } else if (a == "--speed") {
            const std::string& v = value();
            if (v != "1" && v != "1.5" && v != "3")
                throw std::invalid_argument("option --speed takes 1, 1.5 or 3, not '" + v + "'");
            cl.speed = ParseNumber<float>(a, v);
        } else if (a == "--screenshot") {
            cl.screenshot = value();
        } else {
            throw std::invalid_argument("unknown option '" + a + "' (see --help)");
        }
    }
    if (cl.frames && cl.seconds)
        throw std::invalid_argument("options --frames and --seconds cannot be combined");
    return cl;
}

std::string UsageText() {
    return "usage: ramparion [options]\n"
           "  --headless            no window: fixed 1/60 s frames as fast as the CPU allows\n"
           "  --data-dir DIR        save folder (default $XDG_DATA_HOME/ramparion)\n"
           "  --seed N              seed of the random generator\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of game time\n"
           "  --battles N           play N normal battles in auto mode (in the window unless\n"
           "                        --headless); closing it gives up the battle going on\n"
           "  --speed 1|1.5|3       battle speed for --battles\n"
           "  --screenshot FILE     render the current frame to PNG and exit\n"
           "  --validate-data       check the shipped tables and settings\n"
           "  --help, --version\n";
}

}  // namespace ramparion::app
