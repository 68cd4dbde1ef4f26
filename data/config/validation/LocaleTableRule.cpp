/*
 * Compares each string table of a folder with the English keys and reports missing, empty, altered
 * or surplus texts. The files are collected and sorted first, then each is parsed and checked in
 * both directions: the English keys against the file, and the file's keys against the English
 * ones. The placeholders a text must keep are read from the key itself, not from its value in
 * en.json.
 */
#include "data/config/validation/LocaleTableRule.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace ramparion {

// A multiset keeps repeats, so "{0} and {0}" differs from "{0}", while a translation may reorder
// its placeholders. "Deal {DMG} [note] [1]" gives "[1]" and "{DMG}".
std::multiset<std::string> LocaleTableRule::Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    for (size_t i = 0; i < text.size(); ++i) {
        const char open = text[i];
        if (open != '{' && open != '[') continue;
        const char close = open == '{' ? '}' : ']';
        const size_t end = text.find(close, i + 1);
        if (end == std::string::npos) break;
        const std::string inner = text.substr(i + 1, end - i - 1);
        // "[0]" is a placeholder, "[note]" is text.
        const bool isPlaceholder =
            !inner.empty() && (open == '{' || std::all_of(inner.begin(), inner.end(), [](char c) {
                                   return c >= '0' && c <= '9';
                               }));
        if (isPlaceholder) found.insert(text.substr(i, end - i + 1));
        // The loop's own increment then steps past the closing bracket.
        i = end;
    }
    return found;
}

void LocaleTableRule::Check(const std::filesystem::path& folder,
                            const std::set<std::string, std::less<>>& englishKeys,
                            std::vector<DataProblem>& out) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json" && it->path().stem() != "en")
            files.push_back(it->path());
    // Directory iteration has no fixed order; sorting makes the problems come out file by file in
    // a stable order.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string table = file.filename().string();
        auto problem = [&](const std::string& field, const std::string& message) {
            out.push_back({table, "", field, message});
        };
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object, so bad JSON and a file that would not open share the one report below.
        const nlohmann::json strings = nlohmann::json::parse(text.str(), nullptr, false);
        if (!in || !strings.is_object()) {
            problem("", "not a JSON object of texts");
            continue;
        }
        for (const std::string& key : englishKeys) {
            auto it = strings.find(key);
            if (it == strings.end()) {
                problem("\"" + key + "\"", "the key of en.json has no text here");
            } else if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
                problem("\"" + key + "\"", "the text is empty or not a string");
            } else if (Placeholders(key) != Placeholders(it->get<std::string>())) {
                problem("\"" + key + "\"", "the text does not keep the key's placeholders");
            }
        }
        for (const auto& item : strings.items())
            if (!englishKeys.contains(item.key()))
                problem("\"" + item.key() + "\"", "the key is not in en.json");
    }
}

}  // namespace ramparion
