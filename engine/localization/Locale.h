#pragma once
// A language the game can show: its code ("en", "pt-BR", "zh-Hans") and the name of its culture
// written in that language ("English", "français", "中文(简体)"), as the language chooser lists it.
#include <string>

namespace engine {

class Locale {
  public:
    // The native name comes from the engine's list of cultures; an unknown code is its own name.
    explicit Locale(std::string code);
    Locale(std::string code, std::string nativeName);

    const std::string& code() const { return code_; }
    const std::string& nativeName() const { return nativeName_; }
    bool operator==(const Locale& other) const { return code_ == other.code_; }

    // "fr_FR.UTF-8" (a POSIX locale) becomes "fr-FR"; empty for "C" and "POSIX".
    static std::string CodeFromPosix(const std::string& posix);
    // "fr-FR" -> "fr"; the code itself when it has no region.
    static std::string LanguageOf(const std::string& code);

  private:
    std::string code_;
    std::string nativeName_;
};

}  // namespace engine
