#pragma once
// Every string table besides English must be complete: the keys of the English table, each with
// a text that keeps the key's placeholders ("{0}", "{DMG}", "[0]"), and nothing else. A locale
// that the language chooser lists must never show an English key in its place.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/config/validation/DataProblem.h"

namespace ramparion {

class LocaleTableRule {
  public:
    // `englishKeys`: every key of en.json. Reads the other "<code>.json" files of `folder`.
    static void Check(const std::filesystem::path& folder,
                      const std::set<std::string, std::less<>>& englishKeys,
                      std::vector<DataProblem>& out);
    // The placeholders of a text, sorted.
    static std::multiset<std::string> Placeholders(const std::string& text);
};

}  // namespace ramparion
