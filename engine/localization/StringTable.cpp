/*
 * Reads a JSON file into a map of texts and finds texts by key. Loading is all or nothing: an
 * unreadable file, bad JSON, a root that is not an object or one value that is not a string throws
 * before a table exists.
 */
#include "engine/localization/StringTable.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

StringTable StringTable::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read string table " + file.filename().string());
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        // Rethrown with the file name, which the parser's own message cannot contain because it
        // only saw the text.
        throw std::runtime_error("String table " + file.filename().string() +
                                 " is damaged: " + e.what());
    }
    if (!json.is_object())
        throw std::runtime_error("String table " + file.filename().string() +
                                 " is not a JSON object of texts");
    std::map<std::string, std::string, std::less<>> entries;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!it.value().is_string())
            throw std::runtime_error("String table " + file.filename().string() +
                                     " has a text that is not a string: \"" + it.key() + "\"");
        entries.emplace(it.key(), it.value().get<std::string>());
    }
    return StringTable(std::move(entries));
}

const std::string* StringTable::Find(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.empty()) return nullptr;
    // Points into the map, so it is valid only while this table lives.
    return &it->second;
}

}  // namespace engine
