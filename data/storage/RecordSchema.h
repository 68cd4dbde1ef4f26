#pragma once
// The stored shape of one record type, independent of its C++ type: table, columns (stored and
// property names), key and link lists, with the SQL built from them once. TableDescriptor<T>
// supplies the per-type object operations.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/storage/DbValue.h"

namespace ramparion {

class DbObject;
class DbStatement;

enum class FieldKind { Int32, Int64, Float, Bool, Text, NullableText, Date, IntList };

struct ColumnInfo {
    std::string property;
    std::string column;
    FieldKind kind;
};

struct LinkInfo {
    std::string property;
    std::string column;
    const class RecordSchema* target;
    std::string linkTable;
};

class RecordSchema {
  public:
    RecordSchema(std::string table, std::string className, std::vector<ColumnInfo> columns,
                 std::vector<LinkInfo> links, std::string keyColumn);
    virtual ~RecordSchema() = default;
    RecordSchema(const RecordSchema&) = delete;
    RecordSchema& operator=(const RecordSchema&) = delete;

    const std::string& Table() const { return table_; }
    const std::string& ClassName() const { return className_; }
    const std::vector<ColumnInfo>& Columns() const { return columns_; }
    const std::vector<LinkInfo>& Links() const { return links_; }
    size_t KeyIndex() const { return keyIndex_; }
    const ColumnInfo& Key() const { return columns_[keyIndex_]; }
    bool HasIntegerKey() const;

    // Number of SQL columns a row takes after `_seq` (a date takes two).
    size_t StoredColumnCount() const { return storedColumns_.size(); }
    // SQL column names in row order, with their declarations for CREATE/ALTER.
    const std::vector<std::string>& StoredColumns() const { return storedColumns_; }
    const std::vector<std::string>& StoredDeclarations() const { return declarations_; }

    const std::string& SelectSql() const { return selectSql_; }
    const std::string& InsertSql() const { return insertSql_; }
    const std::string& UpdateSql() const { return updateSql_; }
    std::vector<std::string> CreateSql() const;
    std::string LinkCreateSql(size_t link) const;

    virtual std::shared_ptr<DbObject> New() const = 0;
    virtual std::unique_ptr<DbObject> Copy(const DbObject& from) const = 0;
    virtual void Assign(DbObject& to, const DbObject& from) const = 0;
    virtual bool SameScalars(const DbObject& a, const DbObject& b) const = 0;
    virtual bool SameKey(const DbObject& a, const DbObject& b) const = 0;
    virtual bool SameLinks(const DbObject& a, const DbObject& b, size_t link) const = 0;
    // Binds every column from `first` on, in StoredColumns order; returns the next free index.
    virtual int BindColumns(const DbObject& object, DbStatement& statement, int first) const = 0;
    // Reads StoredColumns from row[first]... Damaged values raise DbError.
    virtual void ReadColumns(DbObject& object, const std::vector<DbValue>& row,
                             size_t first) const = 0;
    virtual std::string KeyText(const DbObject& object) const = 0;
    virtual std::vector<std::shared_ptr<DbObject>> LinkTargets(const DbObject& object,
                                                               size_t link) const = 0;
    virtual void SetLinkTargets(DbObject& object, size_t link,
                                std::vector<std::shared_ptr<DbObject>> targets) const = 0;
    // Takes `target` (every target when null) out of the list; true when something was removed.
    virtual bool EraseLinkTarget(DbObject& object, size_t link, const DbObject* target) const = 0;

  private:
    std::string table_;
    std::string className_;
    std::vector<ColumnInfo> columns_;
    std::vector<LinkInfo> links_;
    size_t keyIndex_ = 0;
    std::vector<std::string> storedColumns_;
    std::vector<std::string> declarations_;
    std::string selectSql_;
    std::string insertSql_;
    std::string updateSql_;
};

// Quotes an identifier of our own schema for SQL.
std::string QuoteName(std::string_view name);

}  // namespace ramparion
