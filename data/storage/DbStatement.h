#pragma once
// RAII prepared statement on one connection; values are always bound, never spliced into SQL.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/storage/DbValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ramparion {

class DbStatement {
  public:
    DbStatement(sqlite3* db, std::string_view sql);
    ~DbStatement();
    DbStatement(const DbStatement&) = delete;
    DbStatement& operator=(const DbStatement&) = delete;

    // Parameter indices start at 1, as in SQL.
    void Bind(int index, int64_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view value);
    void Bind(int index, const std::optional<std::string>& value);
    void Bind(int index, const DbValue& value);
    void BindNull(int index);

    // True while a row is available; false once done. Errors throw DbError.
    bool Step();
    // Runs a statement that returns no rows and resets it.
    void Run();
    // Back to the start with bindings cleared, ready for reuse.
    void Reset();

    int ColumnCount() const;
    bool IsNull(int column) const;
    int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    DbValue Value(int column) const;

    const std::string& Sql() const { return sql_; }

  private:
    void Check(int rc, const char* what) const;

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
};

}  // namespace ramparion
