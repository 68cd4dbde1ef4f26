#pragma once
// Abstract base of every configuration table: rows are filled from a JSON text once, when the
// table is loaded, and read-only afterwards.
#include <filesystem>
#include <string>
#include <string_view>

namespace ramparion {

class BaseTable {
  public:
    virtual ~BaseTable() = default;

    // Replaces the rows with those of the text, or throws TableReadError and keeps the old rows.
    virtual void ConvertFromJson(const std::string& jsonData);

    // Reads a shipped table file (assets/config/<Name>.json); a missing or unreadable file throws
    // std::runtime_error naming it.
    void LoadFromFile(const std::filesystem::path& file);

    // Name used in error texts; the table's class name unless the owner sets another.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

  protected:
    explicit BaseTable(std::string name) : name_(std::move(name)) {}

  private:
    std::string name_;
};

}  // namespace ramparion
