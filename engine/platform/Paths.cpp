/*
 * Works out the asset and data folders from environment variables, with fallbacks near the program
 * or under the home folder. DataDir and SetDataDir share one mutex-guarded state: the chosen
 * folder and the last one known to exist, so the disk is touched only when the wanted folder
 * differs from that one.
 */
#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? std::string(v) : std::string();
}

struct DataDirState {
    std::mutex mutex;
    fs::path chosen;
    fs::path created;  // last folder known to exist
};

DataDirState& DataState() {
    static DataDirState state;
    return state;
}

}  // namespace

fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc link the working directory stands in; this overload reports failure
    // through ec instead of throwing.
    if (ec) return fs::current_path(ec);
    return exe.parent_path();
}

fs::path AssetsDir() {
    if (std::string env = Env("RAMPARION_ASSETS"); !env.empty()) return fs::path(env);
#ifdef RAMPARION_SOURCE_ASSETS
    std::error_code ec;
    if (fs::path source(RAMPARION_SOURCE_ASSETS); fs::is_directory(source, ec)) return source;
#endif
    return ExecutableDir() / "assets";
}

fs::path DefaultDataDir() {
    // Relative values are invalid for XDG variables and are ignored.
    if (fs::path xdg(Env("XDG_DATA_HOME")); xdg.is_absolute()) return xdg / "ramparion";
    std::string home = Env("HOME");
    if (home.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr)
            home = pw->pw_dir;
    }
    if (home.empty()) throw std::runtime_error("Cannot find the home folder for the data folder");
    return fs::path(home) / ".local" / "share" / "ramparion";
}

fs::path DataDir() {
    auto& s = DataState();
    std::lock_guard lock(s.mutex);
    fs::path dir = s.chosen.empty() ? DefaultDataDir() : s.chosen;
    // The default is worked out anew on each call, so a changed XDG_DATA_HOME or HOME shows up
    // here and its folder is created too.
    if (dir != s.created) {
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec || !fs::is_directory(dir))
            throw std::runtime_error("Cannot create the data folder " + dir.string() + ": " +
                                     (ec ? ec.message() : "not a folder"));
        s.created = dir;
    }
    return dir;
}

void SetDataDir(const fs::path& dir) {
    auto& s = DataState();
    std::lock_guard lock(s.mutex);
    // Made absolute now, so a later change of working directory does not move the data folder.
    s.chosen = dir.empty() ? fs::path() : fs::absolute(dir);
    s.created.clear();
}

}  // namespace engine
