#pragma once
// Small typed key-value store kept in "preferences.json" in the data folder.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

// Every change is written at once and atomically (temp file, fsync, rename), so a crash leaves
// either the old or the new file. A value read with the wrong type gives the default. A damaged
// file is logged once and read as empty (keeping what entries are still good); it is kept as
// "preferences.json.bad" when the next change replaces it. A failed write is logged, the value
// stays in memory and the next change or Save() tries again.
class Preferences {
  public:
    static constexpr const char* FileName = "preferences.json";

    // The process-wide store, in DataDir() as it is on first use.
    static Preferences& Instance();

    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, const std::string& defaultValue = {}) const;
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, const std::string& value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes unsaved changes; false (and logged) when the file cannot be written.
    bool Save();

    std::filesystem::path File() const;

    // Forgets everything loaded; the next use reads the file again (the process-wide store also
    // looks up the data folder again).
    void ResetForTest();

  private:
    Preferences() = default;
    void Load() const;  // requires mutex_
    void Put(std::string_view key, nlohmann::json value);
    bool Write();                               // requires mutex_
    const std::filesystem::path& Path() const;  // requires mutex_

    mutable std::mutex mutex_;
    bool fixedPath_ = false;
    mutable std::filesystem::path path_;
    mutable bool loaded_ = false;
    mutable bool damaged_ = false;
    bool dirty_ = false;
    mutable nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
