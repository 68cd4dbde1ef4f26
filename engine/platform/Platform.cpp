/*
 * Answers questions about the device from system files, uname, the network interface list and
 * values set by the front end or tests. The settable values share one PlatformState behind one
 * mutex that is not recursive, so code holding it must not call the getters here. DeviceIdentifier
 * tries its cached value, the stored file, the machine id and finally a new random id, holding the
 * lock throughout so that concurrent first calls agree. Both stored ids go through StoredOrNewId,
 * which checks the file's content and writes a new one by way of StoreDeviceId.
 */
#include "engine/platform/Platform.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/Paths.h"

extern char** environ;

namespace engine {

namespace fs = std::filesystem;

namespace {

struct PlatformState {
    std::mutex mutex;
    ScreenResolution screen{1080, 1920};
    float dpi = 160.0f;
    bool editorOrTest = false;
    std::optional<NetworkReachability> reachabilityOverride;
    // Keeps a bad "internet_reachable" setting from being logged on every Reachability call.
    bool reachabilitySettingReported = false;
    std::function<bool(const std::string&)> urlHandler;
    // Empty until DeviceIdentifier has settled on an id; the setters for tests empty it again to
    // force a new lookup.
    std::string deviceId;
    fs::path machineIdPath = "/etc/machine-id";
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

std::string Trim(std::string s) {
    // The unsigned char parameter matters: isspace is undefined for negative values, which plain
    // char can give for non-ASCII bytes.
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// A missing or unreadable file gives an empty string, which callers treat as "no value".
std::string ReadFirstLine(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

std::string ToHex(const unsigned char* bytes, size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // High half first, so the byte 0x0A becomes "0a" and each byte gives exactly two digits.
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0xF];
    }
    return out;
}

// Upper-case digits are refused, which is why DeviceIdentifier lower-cases the machine id before
// asking.
bool IsHexId(const std::string& s) {
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool StartsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Gives nullopt both when the interface list cannot be read and when no running, non-loopback
// interface has an IPv4 or IPv6 address.
std::optional<NetworkReachability> ProbeInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return std::nullopt;
    std::optional<NetworkReachability> found;
    for (ifaddrs* i = list; i != nullptr; i = i->ifa_next) {
        // getifaddrs may list an interface without an address, so this must come before the family
        // is read.
        if (i->ifa_addr == nullptr) continue;
        int family = i->ifa_addr->sa_family;
        bool up = (i->ifa_flags & IFF_UP) != 0 && (i->ifa_flags & IFF_RUNNING) != 0;
        if (!up || (i->ifa_flags & IFF_LOOPBACK) != 0 || (family != AF_INET && family != AF_INET6))
            continue;
        std::string_view name = i->ifa_name;
        bool mobile =
            name.starts_with("wwan") || name.starts_with("rmnet") || name.starts_with("ppp");
        // A local network outranks a mobile one, so it ends the search, while a mobile match is
        // only remembered: wwan0 followed by eth0 gives ReachableViaLocalAreaNetwork.
        if (!mobile) {
            found = NetworkReachability::ReachableViaLocalAreaNetwork;
            break;
        }
        found = NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    freeifaddrs(list);
    return found;
}

// Written to a temp file and renamed, so a crash never leaves half an id.
bool StoreDeviceId(const fs::path& path, const std::string& id) {
    // The temp file sits beside the target because rename replaces a file atomically only within
    // one file system.
    fs::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::string text = id + "\n";
    // Flushed before the rename, so the final name is not given to data that has yet to reach the
    // disk.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
              ::fsync(fd) == 0;
    // close comes first in the expression so the descriptor is released even when the write
    // failed.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

std::string DeriveFromMachineId(const std::string& machineId) {
    std::string key = Settings::Instance().GetString("device_id_app_key");
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(machineId.data()), machineId.size(), mac.data(),
             &length) == nullptr)
        throw std::runtime_error("Cannot compute the device identifier");
    // SHA-256 gives 32 bytes; the first 16 make the 32 digits that IsHexId expects.
    return ToHex(mac.data(), 16);
}

// The random id kept in `path`, made and stored on first use; a damaged file is kept as ".bad"
// and replaced. `what` names the id in the log.
std::string StoredOrNewId(const fs::path& path, const char* what) {
    std::error_code ec;
    if (fs::exists(path, ec)) {
        std::string stored = ReadFirstLine(path);
        if (IsHexId(stored)) return stored;
        fs::path bad = path;
        bad += ".bad";
        fs::rename(path, bad, ec);
        Log::Error("Damaged {} file {}; kept as {} and replaced", what, path.string(),
                   bad.filename().string());
    }
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error(std::string("Cannot make a random ") + what);
    std::string id = ToHex(bytes.data(), bytes.size());
    // A failed store is only logged; the caller still receives the new id.
    if (!StoreDeviceId(path, id))
        Log::Error("Could not store the {} in {}: {}", what, path.string(), std::strerror(errno));
    return id;
}

std::string StoredOrNewDeviceId() {
    return StoredOrNewId(DataDir() / "device_id", "device id");
}

}  // namespace

std::string ApplicationVersion() {
    return RAMPARION_VERSION;
}

std::string DeviceModel() {
    std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    std::string vendor = ReadFirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    if (!product.empty()) return vendor.empty() ? product : product + " (" + vendor + ")";
    // Machines without a product name in the firmware tables fall back to the machine type, such
    // as "x86_64".
    utsname u{};
    return uname(&u) == 0 ? std::string(u.machine) : std::string("unknown");
}

std::string OperatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "unknown";
    std::string pretty;
    std::ifstream release("/etc/os-release");
    for (std::string line; std::getline(release, line);) {
        if (!line.starts_with("PRETTY_NAME=")) continue;
        // "PRETTY_NAME=" is 12 characters long. PRETTY_NAME="Debian GNU/Linux 12" leaves the
        // quoted name, and the next step strips the quotes only when both are there. The loop runs
        // on, so the last such line wins.
        pretty = line.substr(12);
        if (pretty.size() >= 2 && pretty.front() == '"' && pretty.back() == '"')
            pretty = pretty.substr(1, pretty.size() - 2);
    }
    std::string text = std::string(u.sysname) + " " + u.release;
    // Without a readable os-release the distribution is simply left out of the text.
    if (!pretty.empty()) text += " " + pretty;
    return text + " " + u.machine;
}

ScreenResolution ScreenSize() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.screen;
}

void SetScreenSize(int32_t width, int32_t height) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.screen = {width, height};
}

float Dpi() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.dpi;
}

void SetDpi(float dpi) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.dpi = dpi;
}

bool IsEditorOrTest() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.editorOrTest;
}

void SetEditorOrTest(bool value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.editorOrTest = value;
}

NetworkReachability Reachability() {
    auto& s = State();
    {
        // The lock covers only the override; it is released before the settings and interfaces are
        // read, and the catch block below takes it again.
        std::lock_guard lock(s.mutex);
        if (s.reachabilityOverride) return *s.reachabilityOverride;
    }
    try {
        Settings& settings = Settings::Instance();
        // The setting can only force the offline answer: when it is true or absent, the interfaces
        // still decide.
        if (settings.Has("internet_reachable") && !settings.GetBool("internet_reachable"))
            return NetworkReachability::NotReachable;
    } catch (const std::runtime_error& e) {
        std::lock_guard lock(s.mutex);
        if (!s.reachabilitySettingReported) Log::Error("{}; probing the network instead", e.what());
        s.reachabilitySettingReported = true;
    }
    // A probe that fails counts as offline.
    return ProbeInterfaces().value_or(NetworkReachability::NotReachable);
}

void SetReachabilityForTest(std::optional<NetworkReachability> value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.reachabilityOverride = value;
    s.reachabilitySettingReported = false;
}

bool OpenURL(const std::string& url) {
    bool web = StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
    size_t schemeEnd = url.find("://");
    // A mail needs an address before anything else: "mailto:" alone or "mailto:?..." is refused.
    const bool mail =
        StartsWithNoCase(url, "mailto:") && url.size() > 7 && url[7] != '?' && url[7] != '-';
    bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes of 0x80 and up would be negative where char is signed, and would
        // be refused as if they were control characters.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
    if (!clean || (!mail && (!web || url.size() <= schemeEnd + 3))) {
        Log::Error("OpenURL refused an address that is not a plain http, https or mailto link");
        return false;
    }
    // Copied under the lock but called after it is released, so a handler may use the other
    // functions here without deadlock.
    std::function<bool(const std::string&)> handler;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        handler = s.urlHandler;
    }
    if (handler) return handler(url);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // argv needs writable char pointers, hence the local copies. The address is passed as one
    // argument, so no shell splits or expands it.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so the message is made from rc, not errno.
    if (rc != 0) {
        Log::Error("Could not start xdg-open: {}", std::strerror(rc));
        return false;
    }
    // The browser may outlive us; only its launcher is reaped.
    std::thread([pid] {
        // Waiting on a detached thread keeps the caller from blocking while the finished launcher
        // is still collected and does not linger as a zombie. A wait interrupted by a signal is
        // retried.
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

void SetOpenUrlHandlerForTest(std::function<bool(const std::string&)> handler) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.urlHandler = std::move(handler);
}

std::string DeviceIdentifier() {
    // Asked before the lock is taken, because IsEditorOrTest locks the same mutex. The fixed id is
    // not cached, so switching the flag takes effect on the next call.
    if (IsEditorOrTest()) return Settings::Instance().GetString("editor_device_id");
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.deviceId.empty()) return s.deviceId;
    // An id already kept in the data folder wins: the save's key was made from it, and a machine
    // id that appears later must not lock the save out.
    if (std::string stored = ReadFirstLine(DataDir() / "device_id"); IsHexId(stored))
        return s.deviceId = stored;
    std::string machineId = ReadFirstLine(s.machineIdPath);
    // Lower-cased before the check and the HMAC, so the same machine id in another letter case
    // gives the same identifier.
    std::transform(machineId.begin(), machineId.end(), machineId.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    bool usable = IsHexId(machineId) && machineId != std::string(32, '0');
    // A derived id is cached in memory but not written to the data folder; only the random one is
    // stored. With a cached id, a later SetDataDir has no effect here until the cache is cleared.
    s.deviceId = usable ? DeriveFromMachineId(machineId) : StoredOrNewDeviceId();
    return s.deviceId;
}

std::string InstallIdentifier() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Not cached: each call reads the file again. The lock stops two first calls from each
    // creating an id.
    return StoredOrNewId(DataDir() / "install_id", "install id");
}

void ResetDeviceIdentifierForTest() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.deviceId.clear();
}

void SetMachineIdPathForTest(const fs::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.machineIdPath = path.empty() ? fs::path("/etc/machine-id") : path;
    // The cached id may come from the previous file, so it must go.
    s.deviceId.clear();
}

}  // namespace engine
