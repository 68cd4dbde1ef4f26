/*
 * Reads UTC from the operating system and picks the local zone once, in the constructor: a
 * non-empty TZ first, then the system's zone. If neither can be found, no zone is set, which the
 * base class treats as UTC.
 */
#include "engine/platform/SystemClock.h"

#include <date/tz.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// "$TZ" may be ":Europe/Berlin" or a path into the zoneinfo folder.
std::string ZoneNameFromTz(std::string tz) {
    if (!tz.empty() && tz.front() == ':') tz.erase(0, 1);
    const std::string marker = "zoneinfo/";
    // "/usr/share/zoneinfo/Europe/Berlin" becomes "Europe/Berlin"; a plain zone name passes
    // through unchanged.
    if (auto at = tz.find(marker); !tz.empty() && tz.front() == '/' && at != std::string::npos)
        tz.erase(0, at + marker.size());
    return tz;
}

}  // namespace

SystemClock::SystemClock() {
    const char* tz = std::getenv("TZ");
    if (tz != nullptr && *tz != '\0') {
        std::string name = ZoneNameFromTz(tz);
        try {
            SetTimeZone(FindZone(name));
            return;
        } catch (const std::exception&) {
            Log::Error("Unknown time zone in TZ: {}; using the system setting", name);
        }
    }
    try {
        SetTimeZone(date::current_zone());
    } catch (const std::exception& e) {
        Log::Error("Cannot read the system time zone ({}); using UTC", e.what());
    }
}

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    // system_clock counts from the Unix epoch in its own unit, so the count is converted to ticks
    // before the epoch's tick value is added.
    auto since =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::UnixEpochTicks + since.count(), DateTimeKind::Utc);
}

}  // namespace engine
