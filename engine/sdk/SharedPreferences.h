#pragma once
// Stand-in for the device's default shared preferences, where the consent module keeps the IAB
// TCF answers ("IABTCF_AddtlConsent", "IABTCF_TCString", ...).
#include <map>
#include <string>

namespace engine {

class SharedPreferences {
  public:
    static constexpr const char* kAddtlConsent = "IABTCF_AddtlConsent";
    static constexpr const char* kTCString = "IABTCF_TCString";
    static constexpr const char* kPurposeConsents = "IABTCF_PurposeConsents";
    static constexpr const char* kGdprApplies = "IABTCF_gdprApplies";

    // Throws std::runtime_error while reads are set to fail.
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    void SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }
    void SetReadFails(bool fails) { readFails_ = fails; }

  private:
    std::map<std::string, std::string> values_;
    bool readFails_ = false;
};

}  // namespace engine
