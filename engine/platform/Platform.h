#pragma once
// What the game asks of the device: version, model, screen, network, links and its identifier.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

struct ScreenResolution {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const ScreenResolution&) const = default;
};

// The version compiled into the build ("0.1.0").
std::string ApplicationVersion();
// "<product> (<maker>)" from the firmware tables, else the machine type.
std::string DeviceModel();
// Kernel, release, distribution and machine type, e.g. "Linux 6.1.0 Debian GNU/Linux 12 x86_64".
std::string OperatingSystem();

// Pixels of the game's screen; a portrait phone until the front end says otherwise.
ScreenResolution ScreenSize();
void SetScreenSize(int32_t width, int32_t height);
float Dpi();
void SetDpi(float dpi);

// True inside tools and tests: the device identifier is then the fixed "editor_device_id".
bool IsEditorOrTest();
void SetEditorOrTest(bool value);

// The "internet_reachable" setting, then whether a network interface is up. Never contacts a
// server.
NetworkReachability Reachability();
// A value wins over setting and probe; nullopt goes back to them. Either way a bad setting is
// reported again.
void SetReachabilityForTest(std::optional<NetworkReachability> value);

// Opens an http or https address in the user's browser, or a mailto address in the mail
// program (xdg-open, started without a shell).
// Anything else is refused and logged; false when refused or xdg-open cannot start.
bool OpenURL(const std::string& url);
// Receives accepted addresses instead of xdg-open; an empty function restores xdg-open.
void SetOpenUrlHandlerForTest(std::function<bool(const std::string&)> handler);

// 32 lower-case hex digits, the same on every run here: a "device_id" kept in the data folder, else
// an HMAC-SHA256 of the machine id, else a random id then kept as "device_id". The database key
// depends on it: a damaged "device_id" is logged and kept as "device_id.bad", then replaced.
std::string DeviceIdentifier();
void ResetDeviceIdentifierForTest();
// 32 random lower-case hex digits made on the first run and kept in the data folder as
// "install_id": an id for analytics that tells nothing of the device identifier, which keys the
// saved game.
std::string InstallIdentifier();
// The machine-id file to read; an empty path restores /etc/machine-id.
void SetMachineIdPathForTest(const std::filesystem::path& path);

}  // namespace engine
