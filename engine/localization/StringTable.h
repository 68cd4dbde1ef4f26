#pragma once
// The texts of one locale, keyed by their English text, read from "<locale>.json": one JSON
// object of key -> text.
#include <filesystem>
#include <map>
#include <string>

namespace engine {

class StringTable {
  public:
    StringTable() = default;
    explicit StringTable(std::map<std::string, std::string, std::less<>> entries)
        : entries_(std::move(entries)) {}

    // Throws std::runtime_error naming the file and what is wrong with it; the file is only read.
    static StringTable Load(const std::filesystem::path& file);

    // Null for a missing key; an empty text counts as missing (it was never translated).
    const std::string* Find(std::string_view key) const;
    size_t size() const { return entries_.size(); }

  private:
    std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace engine
