/*
 * Answers typed reads of settings by key, converting or rejecting whatever the lookup yields. Each
 * typed getter goes through Find, which takes the mutex and checks the overrides, then the
 * environment, then the JSON that File loads lazily and caches. Find hands back a copy, so getters
 * convert it after the lock is released. Environment values arrive as raw text, which the list,
 * boolean and integer getters parse; values from the file or from tests must already have the
 * right JSON type.
 */
#include "engine/core/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace {

std::runtime_error Missing(std::string_view key) {
    return std::runtime_error("Missing setting " + std::string(key));
}

std::runtime_error WrongType(std::string_view key, const char* what) {
    return std::runtime_error("Setting " + std::string(key) + " is not " + what);
}

}  // namespace

Settings& Settings::Instance() {
    static Settings instance;
    return instance;
}

Settings::Settings(std::filesystem::path file) : fixedFile_(std::move(file)) {}

std::string Settings::EnvironmentName(std::string_view key) {
    std::string name = "RAMPARION_";
    // The cast to unsigned char matters: toupper is undefined for negative char values. The key
    // "max_fps" gives RAMPARION_MAX_FPS.
    for (char c : key) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

const nlohmann::json& Settings::File() const {
    if (file_) return *file_;
    std::filesystem::path path = fixedFile_ ? *fixedFile_ : AssetsDir() / "settings.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Without the file every read reports the missing key, which names what to fix.
        Log::Error("No settings file at {}", path.string());
        // Caching an empty object means the error is logged once, and a file created later goes
        // unseen until ResetForTest.
        file_ = nlohmann::json::object();
        return *file_;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's own message quotes the text it read; only the position goes out.
        throw std::runtime_error("Damaged settings file " + path.string() + " at byte " +
                                 std::to_string(e.byte));
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error("Damaged settings file " + path.string() +
                                 ": a value is out of range");
    }
    if (!parsed.is_object())
        throw std::runtime_error("Damaged settings file " + path.string() + ": not a JSON object");
    // Stored only after every check has passed, so a failed load leaves the cache empty and the
    // next read that gets this far parses again.
    file_ = std::move(parsed);
    return *file_;
}

std::optional<Settings::Found> Settings::Find(std::string_view key) const {
    // Held across File(), which fills the cache without locking. The mutex is not recursive, so
    // nothing called from here may lock it again.
    std::lock_guard lock(mutex_);
    if (auto it = overrides_.find(key); it != overrides_.end()) return Found{it->second};
    if (const char* env = std::getenv(EnvironmentName(key).c_str()); env != nullptr)
        return Found{nlohmann::json(std::string(env)), true};
    const auto& file = File();
    if (auto it = file.find(key); it != file.end()) return Found{*it};
    return std::nullopt;
}

std::string Settings::GetString(std::string_view key) const {
    auto f = Find(key);
    if (!f) throw Missing(key);
    if (!f->value.is_string()) throw WrongType(key, "a text");
    return f->value.get<std::string>();
}

std::vector<std::string> Settings::GetStringList(std::string_view key) const {
    auto f = Find(key);
    if (!f) throw Missing(key);
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // array and so ends in WrongType below.
    nlohmann::json list = f->fromEnvironment
                              ? nlohmann::json::parse(f->value.get<std::string>(), nullptr, false)
                              : f->value;
    // An empty list passes, since all_of is true for an empty range.
    if (!list.is_array() ||
        !std::all_of(list.begin(), list.end(), [](const auto& e) { return e.is_string(); }))
        throw WrongType(key, "a list of texts");
    return list.get<std::vector<std::string>>();
}

bool Settings::GetBool(std::string_view key) const {
    auto f = Find(key);
    if (!f) throw Missing(key);
    if (f->value.is_boolean()) return f->value.get<bool>();
    // Only environment text is converted, in any letter case: "TRUE" works there, while the JSON
    // string "true" from the file is rejected.
    if (f->fromEnvironment) {
        std::string text = f->value.get<std::string>();
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (text == "true" || text == "1") return true;
        if (text == "false" || text == "0") return false;
    }
    throw WrongType(key, "true or false");
}

int64_t Settings::GetInt(std::string_view key) const {
    auto f = Find(key);
    if (!f) throw Missing(key);
    // is_number_integer also accepts unsigned values, so without this check 9223372036854775808
    // would come back as a negative number.
    if (f->value.is_number_unsigned() &&
        f->value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        throw WrongType(key, "a whole number of 64 bits");
    if (f->value.is_number_integer()) return f->value.get<int64_t>();
    if (f->fromEnvironment) {
        std::string text = f->value.get<std::string>();
        size_t used = 0;
        try {
            int64_t n = std::stoll(text, &used);
            // stoll stops at the first character it can't use: "12abc" gives used = 2 against a
            // size of 5 and is rejected. Empty or overflowing text throws a logic_error instead.
            if (used == text.size()) return n;
        } catch (const std::logic_error&) {
            // not a number: reported below
        }
    }
    throw WrongType(key, "a whole number");
}

bool Settings::Has(std::string_view key) const {
    return Find(key).has_value();
}

std::vector<std::string> Settings::Keys() const {
    std::lock_guard lock(mutex_);
    std::set<std::string> keys;
    for (const auto& [k, v] : File().items()) keys.insert(k);
    for (const auto& [k, v] : overrides_) keys.insert(k);
    // The set has already sorted the keys and merged those present in both sources.
    return {keys.begin(), keys.end()};
}

void Settings::SetForTest(std::string_view key, nlohmann::json value) {
    std::lock_guard lock(mutex_);
    overrides_.insert_or_assign(std::string(key), std::move(value));
}

void Settings::ResetForTest() {
    std::lock_guard lock(mutex_);
    overrides_.clear();
    file_.reset();
}

}  // namespace engine
