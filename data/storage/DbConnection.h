#pragma once
// RAII connection to one encrypted database file, with a cache of prepared statements.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/storage/DbStatement.h"

struct sqlite3;

namespace ramparion {

class DbConnection {
  public:
    // Opens (or creates) the file with a 64-byte key and proves the key by reading the schema.
    // A file that does not decrypt or is not a database raises DbOpenError; nothing is written.
    DbConnection(const std::filesystem::path& path, std::string_view key);
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    void Exec(std::string_view sql);
    // A statement kept for the connection's lifetime; reset it after use.
    DbStatement& Cached(std::string_view sql);

    int64_t UserVersion();
    void SetUserVersion(int64_t version);
    // "ok" for a sound file, else the first problem found.
    std::string QuickCheck();

    int64_t LastInsertRowId() const;
    bool InTransaction() const;
    const std::filesystem::path& Path() const { return path_; }

  private:
    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    std::unordered_map<std::string, std::unique_ptr<DbStatement>> statements_;
};

}  // namespace ramparion
