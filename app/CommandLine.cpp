/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, and works out
 * from the result how many frames to run. ParseCommandLine splits each argument into a name and an
 * optional inline value, then hands number texts to ParseWhole or ParseSeconds. Bad input throws
 * at the first problem, so a caller never receives a half-filled result. A repeated option
 * overwrites its earlier value.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Time.h"

namespace ramparion::app {

namespace {

// Whole numbers in [min, max]; the message names the range, so "-1" for a seed says what fits.
template <class T>
T ParseWhole(const std::string& option, const std::string& text, T min,
             const char* what = "a whole number") {
    // The upper limit is that of the type itself, so --battles stops at 2147483647 while --seed
    // takes the full 64 bits.
    const T max = std::numeric_limits<T>::max();
    T value{};
    // from_chars skips no spaces and takes no leading plus sign. It stops at the first character
    // that does not fit, so "12x" leaves `end` at the x and is refused below, and a number too
    // large for T sets `ec`.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min)
        throw std::invalid_argument("option " + option + " needs " + what + " from " +
                                    std::to_string(min) + " to " + std::to_string(max) + ", not '" +
                                    text + "'");
    return value;
}

// Fractions and exponents are accepted: "1e3" is 1000 seconds, and "1e9" is the largest value that
// passes.
double ParseSeconds(const std::string& option, const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // nan and inf parse, and would run for ever; a frame count must also fit its integer.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < 0 || value > CommandLine::kMaxSeconds)
        throw std::invalid_argument("option " + option + " needs a time from 0 to " +
                                    std::to_string(static_cast<int64_t>(CommandLine::kMaxSeconds)) +
                                    " seconds, not '" + text + "'");
    return value;
}

// Must name each option whose branch in ParseCommandLine calls value(). One left out would still
// work as "--name value", but "--name=value" would be refused.
bool TakesValue(const std::string& option) {
    return option == "--data-dir" || option == "--seed" || option == "--frames" ||
           option == "--seconds" || option == "--battles" || option == "--speed" ||
           option == "--screenshot";
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        // "--name=value" reads as "--name value".
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, so "--data-dir=/a=b" gives the folder "/a=b". Short options
        // are not split.
        if (const size_t eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
            inlineValue = a.substr(eq + 1);
            a.resize(eq);
            // Refused here because the flag branches below never look at inlineValue and would
            // drop it silently.
            if (!TakesValue(a)) {
                if (a == "--headless" || a == "--help" || a == "--version" ||
                    a == "--validate-data")
                    throw std::invalid_argument("option " + a + " takes no value");
                throw std::invalid_argument("unknown option '" + a + "' (see --help)");
            }
        }
        // Moves `i` past the argument it takes, so a branch may call it only once. The next
        // argument is taken whatever it looks like, which lets "--seed -1" reach ParseWhole and
        // its range message.
        auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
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
            // An empty text gets here through "--data-dir=" or a quoted empty argument.
            if (cl.dataDir->empty())
                throw std::invalid_argument("option --data-dir needs a folder");
        } else if (a == "--seed") {
            cl.seed = ParseWhole<uint64_t>(a, value(), 0);
        } else if (a == "--frames") {
            cl.frames = ParseWhole<int64_t>(a, value(), 0, "a count");
        } else if (a == "--seconds") {
            cl.seconds = ParseSeconds(a, value());
        } else if (a == "--battles") {
            cl.battles = ParseWhole<int>(a, value(), 1, "a count");
        } else if (a == "--speed") {
            // Compared as text, so "1.0" and "3.0" are refused too.
            const std::string v = value();
            if (v == "1")
                cl.speed = 1.0f;
            else if (v == "1.5")
                cl.speed = 1.5f;
            else if (v == "3")
                cl.speed = 3.0f;
            else
                throw std::invalid_argument("option --speed takes 1, 1.5 or 3, not '" + v + "'");
        } else if (a == "--screenshot") {
            cl.screenshot = value();
        } else {
            throw std::invalid_argument("unknown option '" + a + "' (see --help)");
        }
    }
    // Checked after the loop so that the order of the two does not matter; "--frames 0" counts as
    // given.
    if (cl.frames && cl.seconds)
        throw std::invalid_argument("options --frames and --seconds cannot be combined");
    return cl;
}

int64_t FrameLimit(const CommandLine& cl) {
    // Tests whether the option was given, not its value: "--frames 0" returns 0 and not the
    // endless -1.
    if (cl.frames) return *cl.frames;
    // kMaxSeconds keeps this product well inside int64_t.
    if (cl.seconds) return static_cast<int64_t>(*cl.seconds / engine::Time::kFixedFrame + 0.5);
    if (cl.screenshot) return 1;
    return -1;
}

std::string UsageText() {
    return "usage: ramparion [options]   (--name value or --name=value)\n"
           "  --headless            no window: fixed 1/60 s frames as fast as the CPU allows\n"
           "  --data-dir DIR        save folder (default $XDG_DATA_HOME/ramparion)\n"
           "  --seed N              seed of the random generator (0 to 2^64 - 1)\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of game time (0 to 1000000000)\n"
           "  --battles N           play N normal battles in auto mode (in the window unless\n"
           "                        --headless); closing it gives up the battle going on\n"
           "  --speed 1|1.5|3       battle speed for --battles\n"
           "  --screenshot FILE     render the current frame to PNG and exit\n"
           "  --validate-data       check the shipped tables and settings\n"
           "  --help, --version\n";
}

}  // namespace ramparion::app
