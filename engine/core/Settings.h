#pragma once
// Build settings and fixed texts from assets/settings.json, each overridable by RAMPARION_<KEY>.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Lookup order: values set by tests, then the environment, then the file. Values are never logged
// nor put in error texts: several of them are keys.
class Settings {
  public:
    // The process-wide settings, read from AssetsDir() on first use.
    static Settings& Instance();

    // Reads the given file (on first use) instead of the one in the assets folder.
    explicit Settings(std::filesystem::path file);

    // Throws std::runtime_error "Missing setting <key>" when absent, or when the value has the
    // wrong type; a damaged file throws on every read until it is fixed.
    std::string GetString(std::string_view key) const;
    // The environment holds a list as JSON text, e.g. ["a","b"].
    std::vector<std::string> GetStringList(std::string_view key) const;
    // The environment holds "true"/"false" (or "1"/"0").
    bool GetBool(std::string_view key) const;
    int64_t GetInt(std::string_view key) const;
    bool Has(std::string_view key) const;
    // Keys of the file and of test values, sorted; the environment is not listed.
    std::vector<std::string> Keys() const;

    // Name of the environment variable overriding a key: RAMPARION_ plus the key in upper case.
    static std::string EnvironmentName(std::string_view key);

    void SetForTest(std::string_view key, nlohmann::json value);
    // Drops test values and cached file contents; the next read loads the file again.
    void ResetForTest();

  private:
    Settings() = default;
    struct Found {
        nlohmann::json value;
        bool fromEnvironment = false;  // then value is the variable's raw text
    };
    std::optional<Found> Find(std::string_view key) const;
    const nlohmann::json& File() const;  // requires mutex_

    mutable std::mutex mutex_;
    std::optional<std::filesystem::path> fixedFile_;
    mutable std::optional<nlohmann::json> file_;
    std::map<std::string, nlohmann::json, std::less<>> overrides_;
};

}  // namespace engine
