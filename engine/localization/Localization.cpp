/*
 * Finds the locales from the table files, chooses one and answers text lookups from tables loaded
 * when first needed. The public calls that read or change the selection run Initialize first, so
 * the locale list and the selected index are filled before use. Lookups go through the selected
 * table, then the English one, then return the key.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace fs = std::filesystem;

Localization::Localization(Application& /*app*/) {}

Localization& Localization::Current() {
    return Application::Current().Service<Localization>();
}

Preferences& Localization::preferences() {
    return preferences_ ? *preferences_ : Preferences::Instance();
}

void Localization::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    fs::path folder = folder_ ? *folder_ : AssetsDir() / "localization";
    std::vector<std::string> codes;
    std::error_code ec;
    // A folder that cannot be opened sets ec and ends the loop at once, which leaves no codes
    // instead of an exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json")
            codes.push_back(it->path().stem().string());
    // English must be in the list, because the last lookup below is dereferenced without a check.
    if (std::find(codes.begin(), codes.end(), kFallbackCode) == codes.end())
        codes.push_back(kFallbackCode);
    // Directory order is unspecified; sorting makes the positions in the list predictable.
    std::sort(codes.begin(), codes.end());
    for (const auto& code : codes) locales_.emplace_back(code);

    std::string stored = preferences().GetString(kSelectedLocaleKey);
    std::optional<size_t> pick = IndexOf(stored);
    if (!pick) pick = IndexOf(SystemChoice());
    if (!pick) pick = IndexOf(kFallbackCode);
    selected_ = *pick;
}

Task<void> Localization::InitializeAsync() {
    try {
        Initialize();
    } catch (...) {
        return Task<void>::FromException(std::current_exception());
    }
    return Task<void>::CompletedTask();
}

std::optional<size_t> Localization::IndexOf(const std::string& code) const {
    if (code.empty()) return std::nullopt;
    for (size_t i = 0; i < locales_.size(); ++i)
        if (locales_[i].code() == code) return i;
    return std::nullopt;
}

std::string Localization::SystemChoice() const {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        std::string code = Locale::CodeFromPosix(value);
        if (code.empty()) continue;
        // An exact match wins; otherwise only the language is returned, so "fr-CA" becomes "fr"
        // when there is no "fr-CA" table. The result may still be unlisted, and Initialize then
        // takes English. The first variable that yields a code decides, while "C" or "POSIX"
        // passes on to the next one.
        if (IndexOf(code)) return code;
        return Locale::LanguageOf(code);
    }
    return {};
}

const std::vector<Locale>& Localization::availableLocales() {
    Initialize();
    return locales_;
}

const Locale& Localization::selectedLocale() {
    Initialize();
    return locales_[selected_];
}

size_t Localization::selectedIndex() {
    Initialize();
    return selected_;
}

void Localization::SelectLocale(const std::string& code) {
    Initialize();
    auto index = IndexOf(code);
    if (!index) throw std::invalid_argument("Unknown locale " + code);
    if (*index == selected_) return;
    selected_ = *index;
    TableOf(code);  // a damaged table is reported at the switch, not at the first text
    // Only a switch is stored. A locale that Initialize derived from the system is not written, so
    // it is worked out again on the next run.
    preferences().SetString(kSelectedLocaleKey, code);
    changed_.Invoke(locales_[selected_]);
}

const StringTable& Localization::TableOf(const std::string& code) {
    if (auto it = tables_.find(code); it != tables_.end()) return it->second;
    fs::path folder = folder_ ? *folder_ : AssetsDir() / "localization";
    fs::path file = folder / (code + ".json");
    StringTable table;
    if (fs::exists(file)) {
        try {
            table = StringTable::Load(file);
        } catch (const std::exception& e) {
            Log::Error("{}", e.what());
        }
    }
    // A missing or damaged file is cached as an empty table too, so it is neither read nor logged
    // again on each lookup.
    return tables_.emplace(code, std::move(table)).first->second;
}

std::string Localization::GetLocalizedString(std::string_view key) {
    Initialize();
    if (key.empty()) return {};
    if (const std::string* text = TableOf(locales_[selected_].code()).Find(key)) return *text;
    if (const std::string* text = TableOf(kFallbackCode).Find(key)) return *text;
    return std::string(key);
}

}  // namespace engine
