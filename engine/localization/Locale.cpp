/*
 * Builds a locale from its code, looking up the native name in a fixed table, and cuts codes down
 * to the forms used for matching.
 */
#include "engine/localization/Locale.h"

#include <map>

namespace engine {

namespace {

const std::map<std::string, std::string>& NativeNames() {
    static const std::map<std::string, std::string> names = {
        {"ar", "العربية"},
        {"de", "Deutsch"},
        {"en", "English"},
        {"en-GB", "English (United Kingdom)"},
        {"en-US", "English (United States)"},
        {"es", "español"},
        {"fil", "Filipino"},
        {"fr", "français"},
        {"hi", "हिन्दी"},
        {"id", "Indonesia"},
        {"it", "italiano"},
        {"ja", "日本語"},
        {"ko", "한국어"},
        {"ms", "Melayu"},
        {"nl", "Nederlands"},
        {"pl", "polski"},
        {"pt", "português"},
        {"pt-BR", "português (Brasil)"},
        {"ru", "русский"},
        {"sv", "svenska"},
        {"th", "ไทย"},
        {"tr", "Türkçe"},
        {"uk", "українська"},
        {"vi", "Tiếng Việt"},
        {"zh-Hans", "中文(简体)"},
        {"zh-Hant", "中文(繁體)"},
    };
    return names;
}

}  // namespace

Locale::Locale(std::string code) : code_(std::move(code)) {
    // The parameter has been moved from by now, so the lookup must read the member.
    auto it = NativeNames().find(code_);
    nativeName_ = it != NativeNames().end() ? it->second : code_;
}

Locale::Locale(std::string code, std::string nativeName)
    : code_(std::move(code)), nativeName_(std::move(nativeName)) {}

std::string Locale::CodeFromPosix(const std::string& posix) {
    // Cuts at the first dot or at sign: "de_DE.UTF-8@euro" leaves "de_DE", which ends as "de-DE".
    // With neither present the whole text is kept.
    std::string s = posix.substr(0, posix.find_first_of(".@"));
    if (s.empty() || s == "C" || s == "POSIX") return {};
    for (char& c : s)
        if (c == '_') c = '-';
    return s;
}

std::string Locale::LanguageOf(const std::string& code) {
    // Cuts at the first hyphen, so "zh-Hans-CN" gives "zh" and not "zh-Hans".
    return code.substr(0, code.find('-'));
}

}  // namespace engine
