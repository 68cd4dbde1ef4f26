/*
 * Serves typed settings from two layers, the activated values first and the defaults second, and
 * plays fetches from a script. Values move one way: a fetch fills fetched_, ActivateAsync copies
 * that to active_, and the getters see it from then on. A scripted success also rewrites the cache
 * file, which the constructor loads, so a later run can answer a recent enough fetch without the
 * script. The mutex covers the defaults alone; the other state has no lock and must stay on one
 * thread.
 */
#include "engine/sdk/RemoteConfigStore.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"

namespace engine {

namespace {

constexpr const char* kScriptFile = "remote_config.json";
constexpr const char* kCacheFile = "remote_config_cache.json";

// The order of the tests matters, since is_number also accepts integers: 3 must become an int64_t
// and 3.5 a double. Null, arrays and objects give nothing.
std::optional<RemoteValue> FromJson(const nlohmann::json& j) {
    if (j.is_boolean()) return RemoteValue(j.get<bool>());
    // Integers above the int64_t maximum, such as 9223372036854775808, would wrap to a negative
    // number, so they are kept as a double with some loss of precision.
    if (j.is_number_unsigned() &&
        j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return RemoteValue(j.get<double>());
    if (j.is_number_integer()) return RemoteValue(j.get<int64_t>());
    if (j.is_number()) return RemoteValue(j.get<double>());
    if (j.is_string()) return RemoteValue(j.get<std::string>());
    return std::nullopt;
}

nlohmann::json ToJson(const RemoteValue& v) {
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}

// Entries of an unsupported type are dropped one by one and the others kept. Anything but an
// object gives an empty map.
std::map<std::string, RemoteValue> ValuesFrom(const nlohmann::json& obj) {
    std::map<std::string, RemoteValue> out;
    if (!obj.is_object()) return out;
    for (auto& [k, v] : obj.items())
        if (auto rv = FromJson(v)) out[k] = *rv;
    return out;
}

// Every value also reads as a text, a number and a bool, as the vendor's values do.
std::string AsString(const RemoteValue& v) {
    struct V {
        std::string operator()(int64_t x) const { return std::to_string(x); }
        std::string operator()(double x) const {
            // The JSON writer gives the short form that reads back to the same number: 0.5 becomes
            // "0.5", where std::to_string would give "0.500000".
            nlohmann::json j = x;
            return j.dump();
        }
        std::string operator()(bool x) const { return x ? "true" : "false"; }
        std::string operator()(const std::string& x) const { return x; }
    };
    return std::visit(V{}, v);
}

double AsDouble(const RemoteValue& v) {
    struct V {
        double operator()(int64_t x) const { return static_cast<double>(x); }
        double operator()(double x) const { return x; }
        double operator()(bool x) const { return x ? 1 : 0; }
        double operator()(const std::string& x) const {
            try {
                size_t used = 0;
                double d = std::stod(x, &used);
                // The whole text must be a number. For "12abc" stod stops after 2 of 5 characters,
                // so the result is 0, not 12.
                return used == x.size() ? d : 0;
            } catch (...) {
                // stod throws when the text holds no number or one out of range; both read as 0.
                return 0;
            }
        }
    };
    return std::visit(V{}, v);
}

bool AsBool(const RemoteValue& v) {
    struct V {
        bool operator()(int64_t x) const { return x != 0; }
        bool operator()(double x) const { return x != 0; }
        bool operator()(bool x) const { return x; }
        bool operator()(const std::string& x) const {
            // An exact list, with case and spaces significant: "True" is true, but "TRUE" and "2"
            // are false.
            return x == "true" || x == "True" || x == "1" || x == "yes" || x == "on";
        }
    };
    return std::visit(V{}, v);
}

// The script's answer, or nothing when a field has the wrong type or an unusable value.
std::optional<RemoteFetchScript> ScriptFrom(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    RemoteFetchScript script;
    if (auto it = j.find("result"); it != j.end()) {
        if (!it->is_string()) return std::nullopt;
        const std::string& result = it->get_ref<const std::string&>();
        // An unrecognised text counts as success, just as a missing "result" does.
        script.result = result == "failure"         ? RemoteFetchScript::Result::Failure
                        : result == "not_completed" ? RemoteFetchScript::Result::NotCompleted
                        : result == "never"         ? RemoteFetchScript::Result::Never
                                                    : RemoteFetchScript::Result::Success;
    }
    if (auto it = j.find("delay_seconds"); it != j.end()) {
        // A day at most: the stand-in answers a start-up, not a test of patience.
        if (!it->is_number() || !(it->get<double>() >= 0 && it->get<double>() <= 86400))
            return std::nullopt;
        script.delaySeconds = it->get<double>();
    }
    if (auto it = j.find("values"); it != j.end()) {
        if (!it->is_object()) return std::nullopt;
        script.values = ValuesFrom(*it);
    }
    return script;
}

// Completes a task on a later frame, after `seconds` of real time.
template <class T>
Task<T> AnswerLater(T value, double seconds) {
    // Even with no delay the answer waits for the next frame, so a caller meets the same
    // asynchronous order in both cases.
    if (seconds > 0)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await NextFrame();
    co_return value;
}

}  // namespace

std::optional<RemoteValue> RemoteValueFromJson(const std::string& jsonText) {
    auto j = nlohmann::json::parse(jsonText, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return FromJson(j);
}

RemoteConfigStore::RemoteConfigStore(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
    // Set before the file is read, so a missing or rejected script leaves fetches failing. An
    // accepted script replaces it whole, and without a "result" field that means success.
    script_.result = RemoteFetchScript::Result::Failure;
    std::ifstream in(dataDir_ / kScriptFile);
    if (in) {
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            Log::Error("Cannot read {}: not a JSON object", kScriptFile);
        } else if (auto script = ScriptFrom(j)) {
            script_ = std::move(*script);
        } else {
            // Ignored as a whole, so fetches fail as they do without a script.
            Log::Error(
                "Ignoring {}: \"result\" must be a text, \"delay_seconds\" 0 to 86400 "
                "and \"values\" an object",
                kScriptFile);
        }
    }
    LoadCache();
}

// Fills cacheTicks_ and cached_ together or leaves both empty, so a cache time never stands for
// values that were refused.
void RemoteConfigStore::LoadCache() {
    const std::filesystem::path path = dataDir_ / kCacheFile;
    std::ifstream in(path);
    if (!in) return;
    auto j = nlohmann::json::parse(in, nullptr, false);
    // Closed before the rename below, which Windows refuses while the file is open.
    in.close();
    const nlohmann::json* ticks = nullptr;
    const nlohmann::json* values = nullptr;
    if (!j.is_discarded() && j.is_object()) {
        auto t = j.find("fetched_utc_ticks");
        auto v = j.find("values");
        if (t != j.end()) ticks = &*t;
        if (v != j.end()) values = &*v;
    }
    // Ticks as the game writes them: a whole number within the calendar.
    bool sound = ticks != nullptr && ticks->is_number_integer() &&
                 (values == nullptr || values->is_object());
    // Unsigned numbers are compared as unsigned: read as int64_t, a huge one would wrap and could
    // pass for a valid time.
    if (sound && ticks->is_number_unsigned())
        sound = ticks->get<uint64_t>() <= static_cast<uint64_t>(DateTime::MaxTicks);
    else if (sound)
        sound = ticks->get<int64_t>() >= 0 && ticks->get<int64_t>() <= DateTime::MaxTicks;
    if (!sound) {
        // Kept for a look, out of the way of the next fetch's cache.
        std::filesystem::path bad = path;
        bad += ".bad";
        std::error_code ec;
        std::filesystem::rename(path, bad, ec);
        Log::Error("Ignoring a damaged {}; kept as {}", kCacheFile, bad.filename().string());
        return;
    }
    cacheTicks_ = ticks->get<int64_t>();
    if (values != nullptr) cached_ = ValuesFrom(*values);
}

void RemoteConfigStore::SaveCache() const {
    nlohmann::json values = nlohmann::json::object();
    for (auto& [k, v] : cached_) values[k] = ToJson(v);
    nlohmann::json j = {{"fetched_utc_ticks", cacheTicks_.value_or(0)}, {"values", values}};
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    // Written beside the cache and then renamed over it, so a write that fails halfway leaves the
    // previous cache in place.
    auto tmp = dataDir_ / (std::string(kCacheFile) + ".tmp");
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << j.dump(2);
        if (!out) {
            Log::Error("Cannot write {}", kCacheFile);
            return;
        }
    }
    std::filesystem::rename(tmp, dataDir_ / kCacheFile, ec);
    if (ec) Log::Error("Cannot write {}", kCacheFile);
}

void RemoteConfigStore::SetDefaults(std::map<std::string, RemoteValue> defaults) {
    std::lock_guard lock(defaultsMutex_);
    defaults_ = std::move(defaults);
}

Task<FetchTaskOutcome> RemoteConfigStore::FetchAsync(TimeSpan cacheExpiration) {
    // Stays Pending until the answer arrives; callers see the final status once the task has
    // ended.
    lastFetch_ = LastFetchStatus::Pending;
    int64_t now = Clock::Current().UtcNow().Ticks();
    // The age must be at least zero, so a cache dated in the future, after the clock was set back,
    // is not used. An age equal to the expiration is already too old, hence a zero expiration
    // always goes to the script.
    if (cacheTicks_ && now - *cacheTicks_ >= 0 && now - *cacheTicks_ < cacheExpiration.Ticks()) {
        fetched_ = cached_;
        FetchTaskOutcome outcome = co_await AnswerLater(FetchTaskOutcome::Completed, 0);
        lastFetch_ = LastFetchStatus::Success;
        co_return outcome;
    }
    ++requests_;
    // A copy, so that SetScript during the wait cannot change the answer of a fetch already under
    // way.
    RemoteFetchScript script = script_;
    if (script.result == RemoteFetchScript::Result::Never) {
        co_await TaskCompletionSource<void>().GetTask();  // the answer never comes
    }
    // A scripted failure still ends as Completed; the outcome says just that the task ran to its
    // end. Success or failure must be read from lastFetchStatus.
    FetchTaskOutcome outcome = co_await AnswerLater(
        script.result == RemoteFetchScript::Result::NotCompleted ? FetchTaskOutcome::NotCompleted
                                                                 : FetchTaskOutcome::Completed,
        script.delaySeconds);
    if (script.result == RemoteFetchScript::Result::Success) {
        // Not visible to the getters until ActivateAsync. A failed fetch leaves fetched_ and the
        // cache as they were.
        fetched_ = script.values;
        cached_ = script.values;
        // Taken again after the wait, so the cache's age counts from the answer and not from the
        // request.
        cacheTicks_ = Clock::Current().UtcNow().Ticks();
        SaveCache();
        lastFetch_ = LastFetchStatus::Success;
    } else {
        lastFetch_ = LastFetchStatus::Failure;
    }
    co_return outcome;
}

Task<bool> RemoteConfigStore::ActivateAsync() {
    // Compared before the assignment, which makes the two equal. Activating twice without a new
    // fetch gives false the second time.
    bool changed = active_ != fetched_;
    active_ = fetched_;
    co_return co_await AnswerLater(changed, 0);
}

// Returns a copy, made while the lock is still held, because SetDefaults may replace the map from
// another thread.
std::optional<RemoteValue> RemoteConfigStore::Find(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    std::lock_guard lock(defaultsMutex_);
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

// A key in neither layer reads as an empty text here, and as 0 or false in the other getters.
std::string RemoteConfigStore::GetString(const std::string& key) const {
    auto v = Find(key);
    return v ? AsString(*v) : std::string();
}

double RemoteConfigStore::GetDouble(const std::string& key) const {
    auto v = Find(key);
    return v ? AsDouble(*v) : 0.0;
}

bool RemoteConfigStore::GetBool(const std::string& key) const {
    auto v = Find(key);
    return v && AsBool(*v);
}

int32_t RemoteConfigStore::GetInt(const std::string& key) const {
    // Goes through the double reading, so the text "2.9" gives 2 and "-2.9" gives -2. NaN and the
    // range are dealt with before the cast, which is undefined for a double that doesn't fit.
    double d = std::trunc(GetDouble(key));
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (d <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(d);
}

}  // namespace engine
