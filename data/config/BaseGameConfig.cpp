/*
 * Answers typed lookups of settings from one of two sources: the remote config once its fetch is
 * complete and ready to use, and built-in defaults until then. Init must run first, as it stores
 * the remote pointer and fills the defaults. Each getter checks readiness anew, so the same key
 * can change its answer between two calls. The sources are not mixed: once the remote is ready, a
 * key it lacks is not looked up in the defaults here.
 */
#include "data/config/BaseGameConfig.h"

#include <algorithm>
#include <cctype>

namespace ramparion {

// Keeps keys unique: adding an existing key replaces its value in place, so the last Add wins.
void GameConfigDefaults::Add(std::string key, GameConfigValue value) {
    for (auto& e : entries_) {
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

// Returns null for an unknown key. The pointer leads into the stored entries, so don't keep it
// across a later Add or Init.
const GameConfigValue* GameConfigDefaults::Find(const std::string& key) const {
    for (auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

// A null remoteConfig is allowed and leaves the defaults to answer every lookup. Calling it again
// starts from a fresh set of defaults.
void BaseGameConfigCore::Init(IRemoteConfig* remoteConfig) {
    remoteConfig_ = remoteConfig;
    defaultValues_ = GameConfigDefaults();
    defaultValues_.Add(GameConfigKey::AppUpdate_MinVersionAndroid, std::string("0.0.0"));
    defaultValues_.Add(GameConfigKey::AppUpdate_TargetVersionAndroid, std::string("0.0.0"));
    isInitialized_ = true;
}

bool BaseGameConfigCore::RemoteReady() const {
    return remoteConfig_ && remoteConfig_->Status() == FetchDataStatus::FetchCompletedAndReadyToUse;
}

const GameConfigValue& BaseGameConfigCore::Default(const std::string& key) const {
    const GameConfigValue* v = defaultValues_.Find(key);
    if (!v) throw KeyNotFoundException(key);
    return *v;
}

// Any default can be read as text: an int of 5 gives "5", a bool gives "True" or "False" with a
// capital.
std::string BaseGameConfigCore::GetStrValue(const std::string& key) const {
    if (RemoteReady()) return remoteConfig_->GetStringValue(key);
    const GameConfigValue& v = Default(key);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    return std::get<bool>(v) ? "True" : "False";
}

// Unlike GetStrValue, this converts nothing: a default of "0.0.0" throws InvalidCastException.
int32_t BaseGameConfigCore::GetIntValue(const std::string& key) const {
    if (RemoteReady()) return remoteConfig_->GetIntValue(key);
    const GameConfigValue& v = Default(key);
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    throw InvalidCastException();
}

// No default is a float or a double, so these fail until the remote values are active.
float BaseGameConfigCore::GetFloatValue(const std::string& key) const {
    if (RemoteReady()) return remoteConfig_->GetFloatValue(key);
    // Called only for its exception, so an unknown key is reported as missing and not as a wrong
    // type.
    Default(key);
    throw InvalidCastException();
}

double BaseGameConfigCore::GetDoubleValue(const std::string& key) const {
    if (RemoteReady()) return remoteConfig_->GetDoubleValue(key);
    Default(key);
    throw InvalidCastException();
}

// Accepts a bool, an int (non-zero is true) or the words true and false in any letter case. "TRUE"
// gives true, while the text "1" throws.
bool BaseGameConfigCore::GetBooleanValue(const std::string& key) const {
    if (RemoteReady()) return remoteConfig_->GetBooleanValue(key);
    const GameConfigValue& v = Default(key);
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int32_t>(&v)) return *i != 0;
    std::string s = std::get<std::string>(v);
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    if (s == "true") return true;
    if (s == "false") return false;
    throw std::invalid_argument("String '" + std::get<std::string>(v) +
                                "' was not recognized as a valid Boolean.");
}

}  // namespace ramparion
