#pragma once
// The localisation service: the locales that have string tables, the selected one (kept in the
// preferences under "selected-locale"), a change event, and texts by their English key. A key
// without a text in the selected table falls back to English, then shows the key itself.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/localization/Locale.h"
#include "engine/localization/StringTable.h"

namespace engine {

class Application;
class Preferences;

class Localization {
  public:
    static constexpr const char* kSelectedLocaleKey = "selected-locale";
    static constexpr const char* kFallbackCode = "en";

    explicit Localization(Application& app);
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    static Localization& Current();

    // Before the first use: where "<locale>.json" tables are (default: the assets folder's
    // "localization") and where the choice is kept (default: the process-wide preferences).
    void SetTableFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    void SetPreferences(Preferences* preferences) { preferences_ = preferences; }

    // Finds the locales and selects the stored choice, else the system language, else English.
    // Runs once; everything below calls it on first use. A damaged table is logged and its
    // keys show as themselves.
    void Initialize();
    Task<void> InitializeAsync();
    bool initialized() const { return initialized_; }

    // Sorted by code; English is there even without a table.
    const std::vector<Locale>& availableLocales();
    const Locale& selectedLocale();
    // Position of the selected locale in availableLocales().
    size_t selectedIndex();
    // Throws std::invalid_argument for a locale without a table; choosing the selected one
    // again changes nothing and raises nothing.
    void SelectLocale(const std::string& code);
    void SelectLocale(const Locale& locale) { SelectLocale(locale.code()); }

    std::string GetLocalizedString(std::string_view key);

    // Raised after the selection changed, with the new locale.
    Event<const Locale&>& selectedLocaleChanged() { return changed_; }

  private:
    Preferences& preferences();
    const StringTable& TableOf(const std::string& code);
    std::optional<size_t> IndexOf(const std::string& code) const;
    std::string SystemChoice() const;

    std::optional<std::filesystem::path> folder_;
    Preferences* preferences_ = nullptr;
    bool initialized_ = false;
    std::vector<Locale> locales_;
    size_t selected_ = 0;
    std::map<std::string, StringTable, std::less<>> tables_;
    Event<const Locale&> changed_;
};

}  // namespace engine
