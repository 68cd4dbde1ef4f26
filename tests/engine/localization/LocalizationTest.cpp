/*
 * Checks how the string tables in a folder become locales, which locale is chosen at the start and
 * how a key turns into text. The fixture writes small tables and clears the machine's language
 * variables, and Make connects the folder and the preferences to the Localization service. The
 * start goes by the stored choice, then the system language, then English. A lookup goes by the
 * selected table, then the English one, then the key itself.
 */
#include "engine/localization/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Preferences.h"
#include "engine/core/ScopedEnv.h"
#include "engine/core/TempDir.h"

namespace engine {
namespace {

class LocalizationTest : public ::testing::Test {
  protected:
    LocalizationTest() {
        tables.Write("en.json", R"({"Resource_Gold_Name": "Gold"})");
        tables.Write("fr.json", R"({"Gold": "Or", "Loading": "", "Wave {0}": "Vague {0}"})");
        tables.Write("vi.json", R"({"Gold": "Vàng"})");
        // Has no .json ending, so it must not turn up as a locale.
        tables.Write("notes.txt", "not a table");
        // The first two variables outrank LANG in POSIX, so all three are cleared and a case that
        // sets LANG decides alone.
        env.Unset("LC_ALL");
        env.Unset("LC_MESSAGES");
        env.Unset("LANG");
    }

    // Called once a test has prepared its tables, stored choice and variables, so that the service
    // starts from them.
    Localization& Make() {
        auto& l = app.Service<Localization>();
        l.SetTableFolder(tables.Path());
        l.SetPreferences(&prefs);
        return l;
    }

    testing::TempDir tables;
    testing::TempDir data;
    testing::ScopedEnv env;
    Preferences prefs{data / "preferences.json"};
    // Declared last and so destroyed first: the service holds a pointer to prefs, which must still
    // exist while the application shuts down.
    Application app;
};

TEST_F(LocalizationTest, LocalesAreTheTablesWithTheirNativeNames) {
    auto& l = Make();
    std::vector<std::pair<std::string, std::string>> seen;
    for (const auto& locale : l.availableLocales())
        seen.emplace_back(locale.code(), locale.nativeName());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{
                        {"en", "English"}, {"fr", "français"}, {"vi", "Tiếng Việt"}}));
}

struct StartCase {
    const char* name;
    const char* stored;  // nullptr: nothing stored
    const char* lang;    // nullptr: no system language
    const char* expected;
};

// Built on the fixture, so each case gets its own application, preferences and environment.
class LocalizationStartTest : public LocalizationTest,
                              public ::testing::WithParamInterface<StartCase> {};

TEST_P(LocalizationStartTest, StartsWithTheStoredChoiceThenTheSystemThenEnglish) {
    const StartCase& c = GetParam();
    // A null field leaves the source untouched, which is not the same as storing an empty text.
    if (c.stored) prefs.SetString("selected-locale", c.stored);
    if (c.lang) env.Set("LANG", c.lang);
    EXPECT_EQ(Make().selectedLocale().code(), c.expected);
}

// "fr_FR.UTF-8" has no table of its own, so its language part picks fr. A stored "de" without a
// table is passed over in favour of the system, and "C" names no language, which leaves English.
INSTANTIATE_TEST_SUITE_P(
    Start, LocalizationStartTest,
    ::testing::Values(StartCase{"Stored", "vi", "fr_FR.UTF-8", "vi"},
                      StartCase{"StoredUnknownUsesSystem", "de", "fr_FR.UTF-8", "fr"},
                      StartCase{"SystemLanguageOfARegion", nullptr, "vi_VN.UTF-8", "vi"},
                      StartCase{"SystemWithoutTable", nullptr, "ja_JP.UTF-8", "en"},
                      StartCase{"PosixLocale", nullptr, "C", "en"},
                      StartCase{"Nothing", nullptr, nullptr, "en"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* locale;
    const char* key;
    const char* expected;
};

class LocalizationTextTest : public LocalizationTest,
                             public ::testing::WithParamInterface<TextCase> {};

TEST_P(LocalizationTextTest, FindsTheTextElseEnglishElseTheKey) {
    auto& l = Make();
    l.SelectLocale(GetParam().locale);
    EXPECT_EQ(l.GetLocalizedString(GetParam().key), GetParam().expected);
}

// The empty French text for "Loading" counts as not translated; English lacks it too, so the key
// is shown. "Resource_Gold_Name" is found in English as "Gold", and that result is not looked up
// again in French, which would give "Or". The {0} stays unfilled.
INSTANTIATE_TEST_SUITE_P(Texts, LocalizationTextTest,
                         ::testing::Values(TextCase{"fr", "Gold", "Or"},
                                           TextCase{"fr", "Wave {0}", "Vague {0}"},
                                           TextCase{"fr", "Loading", "Loading"},
                                           TextCase{"fr", "Resource_Gold_Name", "Gold"},
                                           TextCase{"fr", "Diamond", "Diamond"},
                                           TextCase{"vi", "Gold", "Vàng"},
                                           TextCase{"en", "Gold", "Gold"}, TextCase{"en", "", ""}),
                         // The default name prints the case's pointers, which change between runs.
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(LocalizationTest, SelectingRaisesTheChangeAndStoresTheChoice) {
    auto& l = Make();
    std::vector<std::string> changes;
    auto sub = l.selectedLocaleChanged().Subscribe(
        [&](const Locale& locale) { changes.push_back(locale.code()); });
    l.SelectLocale("fr");
    // The locales are en, fr and vi, so fr has index 1.
    EXPECT_EQ(l.selectedIndex(), 1u);
    EXPECT_EQ(prefs.GetString("selected-locale"), "fr");

    // Removes the stored choice so that a second save would be visible: the key must still be
    // absent after selecting fr again.
    prefs.DeleteKey("selected-locale");
    l.SelectLocale("fr");  // already selected: nothing happens
    EXPECT_FALSE(prefs.HasKey("selected-locale"));

    // An unknown code throws before anything changes: fr stays selected and the list of changes
    // keeps its single entry.
    EXPECT_THROW(l.SelectLocale("de"), std::invalid_argument);
    EXPECT_EQ(l.selectedLocale().code(), "fr");
    EXPECT_EQ(changes, std::vector<std::string>{"fr"});
}

TEST_F(LocalizationTest, DamagedTableIsReportedAndShowsItsKeys) {
    const std::string damaged = R"({"Gold": "Or",)";
    tables.Write("fr.json", damaged);
    tables.Write("vi.json", R"({"Gold": 5})");
    // The number is too large for a double, and that spoils the whole table: "Gold" shows as its
    // key further down, not as "Geld".
    tables.Write("de.json", R"({"Gold": "Geld", "n": 1e400})");
    auto& l = Make();
    // The capture starts after Make, so the messages have to come from the selections below.
    LogCapture log;
    l.SelectLocale("fr");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "String table fr.json is damaged"));
    EXPECT_EQ(l.GetLocalizedString("Gold"), "Gold");
    l.SelectLocale("de");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "String table de.json is damaged"));
    EXPECT_EQ(l.GetLocalizedString("Gold"), "Gold");
    l.SelectLocale("vi");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "vi.json has a text that is not a string: \"Gold\""));
    // A damaged table is left on disk as it was, so its text can still be repaired by hand.
    EXPECT_EQ(tables.Read("fr.json"), damaged);
}

TEST_F(LocalizationTest, WithoutTablesOnlyEnglishShowingKeys) {
    auto& l = app.Service<Localization>();
    l.SetTableFolder(tables / "missing");
    l.SetPreferences(&prefs);
    // English is offered even when the folder does not exist, and with no texts each lookup
    // returns its key.
    ASSERT_EQ(l.availableLocales().size(), 1u);
    EXPECT_EQ(l.selectedLocale().code(), "en");
    EXPECT_EQ(l.GetLocalizedString("Boss"), "Boss");
    // Already complete when the call returns, without a step of the frame loop.
    EXPECT_TRUE(l.InitializeAsync().IsCompletedSuccessfully());
}

TEST(LocaleTest, CodesFromPosixLocales) {
    // The encoding after the dot and the modifier after the @ are cut off, and the underscore
    // becomes a hyphen. "POSIX" names no language and gives an empty code.
    EXPECT_EQ(Locale::CodeFromPosix("fr_FR.UTF-8"), "fr-FR");
    EXPECT_EQ(Locale::CodeFromPosix("pt_BR@euro"), "pt-BR");
    EXPECT_EQ(Locale::CodeFromPosix("POSIX"), "");
    EXPECT_EQ(Locale::LanguageOf("zh-Hans"), "zh");
    // A code without a known name is shown as itself.
    EXPECT_EQ(Locale("xx").nativeName(), "xx");
    EXPECT_EQ(Locale("pt-BR").nativeName(), "português (Brasil)");
}

}  // namespace
}  // namespace engine
