#pragma once
// Stand-in for the vendor's remote-configuration store: defaults, a fetch with a cache age,
// activation and typed reads. The fetch is scripted (a test, or "remote_config.json" in the data
// folder); the last successful fetch's time and values persist in "remote_config_cache.json".
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Task.h"
#include "engine/core/TimeSpan.h"

namespace engine {

// A remote or default value: an integer, a number, a bool or a text.
using RemoteValue = std::variant<int64_t, double, bool, std::string>;

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };

// How the stand-in answers a fetch that goes to the "server".
struct RemoteFetchScript {
    enum class Result { Success, Failure, NotCompleted, Never };
    Result result = Result::Success;
    double delaySeconds = 0;  // real time before the answer
    std::map<std::string, RemoteValue> values;
};

// What a fetch task reports once it ends.
enum class FetchTaskOutcome { Completed, NotCompleted };

class RemoteConfigStore {
  public:
    // Reads the script from `dataDir`/remote_config.json when present; no file means every
    // fetch fails, as on a machine without the service.
    explicit RemoteConfigStore(std::filesystem::path dataDir);

    void SetScript(RemoteFetchScript script) { script_ = std::move(script); }
    // Installs the defaults. Safe from any thread: the vendor's SDK takes them off the main thread.
    void SetDefaults(std::map<std::string, RemoteValue> defaults);
    // A fetch within `cacheExpiration` of the last successful one is answered from the cache.
    Task<FetchTaskOutcome> FetchAsync(TimeSpan cacheExpiration);
    LastFetchStatus lastFetchStatus() const { return lastFetch_; }
    // Makes the fetched values the active ones; true when something changed.
    Task<bool> ActivateAsync();

    std::string GetString(const std::string& key) const;
    double GetDouble(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    // Truncated toward zero; values beyond the 32-bit range clamp to its ends.
    int32_t GetInt(const std::string& key) const;

    int requestCount() const { return requests_; }

  private:
    std::optional<RemoteValue> Find(const std::string& key) const;
    void LoadCache();
    void SaveCache() const;

    std::filesystem::path dataDir_;
    RemoteFetchScript script_;
    mutable std::mutex defaultsMutex_;
    std::map<std::string, RemoteValue> defaults_;
    std::map<std::string, RemoteValue> fetched_;
    std::map<std::string, RemoteValue> active_;
    std::optional<int64_t> cacheTicks_;  // UTC ticks of the last successful fetch
    std::map<std::string, RemoteValue> cached_;
    LastFetchStatus lastFetch_ = LastFetchStatus::NoFetchYet;
    int requests_ = 0;
};

// Reads one remote value from JSON text: numbers with a fraction become doubles.
std::optional<RemoteValue> RemoteValueFromJson(const std::string& jsonText);

}  // namespace engine
