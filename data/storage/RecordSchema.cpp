/*
 * Turns a record type's column and link lists into the SQL for its SQLite tables. The constructor
 * expands the columns into stored columns, finds the key and builds the select, insert and update
 * texts once, while the create statements are assembled on each call from the same declarations.
 * Select, insert and update share one column order, with `_seq` first on select and last on
 * update, so code that binds or reads by position must keep to it.
 */
#include "data/storage/RecordSchema.h"

#include <stdexcept>

namespace ramparion {

// Doubles an embedded quote so that it can't end the identifier early: a"b becomes "a""b".
std::string QuoteName(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

namespace {

// NOT NULL columns carry a default because SQLite refuses to add such a column to an existing
// table without one. Bool, both integer kinds and a date's ticks take the INTEGER fallback.
std::string Declaration(const std::string& column, FieldKind kind) {
    std::string name = QuoteName(column);
    switch (kind) {
        case FieldKind::Float:
            return name + " REAL NOT NULL DEFAULT 0";
        case FieldKind::Text:
            return name + " TEXT NOT NULL DEFAULT ''";
        case FieldKind::NullableText:
            return name + " TEXT";
        case FieldKind::IntList:
            return name + " TEXT NOT NULL DEFAULT '[]'";
        default:
            return name + " INTEGER NOT NULL DEFAULT 0";
    }
}

}  // namespace

RecordSchema::RecordSchema(std::string table, std::string className,
                           std::vector<ColumnInfo> columns, std::vector<LinkInfo> links,
                           std::string keyColumn)
    : table_(std::move(table)),
      className_(std::move(className)),
      columns_(std::move(columns)),
      links_(std::move(links)) {
    bool foundKey = false;
    for (size_t i = 0; i < columns_.size(); ++i) {
        const ColumnInfo& c = columns_[i];
        if (c.column == keyColumn) {
            // Indexes columns_, not storedColumns_: with a date ahead of the key, the key is
            // column 1 but stored column 2.
            keyIndex_ = i;
            foundKey = true;
        }
        storedColumns_.push_back(c.column);
        declarations_.push_back(Declaration(c.column, c.kind));
        if (c.kind == FieldKind::Date) {
            storedColumns_.push_back(c.column + "__offset");
            declarations_.push_back(Declaration(c.column + "__offset", FieldKind::Int32));
        }
    }
    // Key() indexes without a check, so construction must fail here when the name matches no
    // column.
    if (!foundKey) throw std::logic_error("Table '" + table_ + "' has no key column " + keyColumn);
    for (LinkInfo& link : links_) link.linkTable = table_ + "__" + link.column;

    std::string list;
    std::string marks;
    std::string sets;
    for (size_t i = 0; i < storedColumns_.size(); ++i) {
        std::string name = QuoteName(storedColumns_[i]);
        list += (i ? ", " : "") + name;
        marks += i ? ", ?" : "?";
        sets += (i ? ", " : "") + name + " = ?";
    }
    std::string quoted = QuoteName(table_);
    selectSql_ = "SELECT \"_seq\"" + (list.empty() ? "" : ", " + list) + " FROM " + quoted;
    insertSql_ = "INSERT INTO " + quoted + " (" + list + ") VALUES (" + marks + ")";
    // `_seq` is the last parameter, right after the stored columns: with three of them it is the
    // fourth.
    updateSql_ = "UPDATE " + quoted + " SET " + sets + " WHERE \"_seq\" = ?";
}

bool RecordSchema::HasIntegerKey() const {
    FieldKind kind = Key().kind;
    return kind == FieldKind::Int32 || kind == FieldKind::Int64;
}

std::vector<std::string> RecordSchema::CreateSql() const {
    std::string sql = "CREATE TABLE IF NOT EXISTS " + QuoteName(table_) +
                      " (\"_seq\" INTEGER PRIMARY KEY AUTOINCREMENT";
    for (const std::string& d : declarations_) sql += ", " + d;
    sql += ", UNIQUE(" + QuoteName(Key().column) + "))";
    std::vector<std::string> all{sql};
    for (size_t i = 0; i < links_.size(); ++i) all.push_back(LinkCreateSql(i));
    return all;
}

// Yields two statements in one string, the table and then an index on "target". The primary key on
// owner and position lets the same target appear twice in one list.
std::string RecordSchema::LinkCreateSql(size_t link) const {
    const LinkInfo& l = links_[link];
    std::string table = QuoteName(l.linkTable);
    return "CREATE TABLE IF NOT EXISTS " + table + " (\"owner\" INTEGER NOT NULL REFERENCES " +
           QuoteName(table_) +
           "(\"_seq\") ON DELETE CASCADE, \"pos\" INTEGER NOT NULL, \"target\" INTEGER NOT NULL "
           "REFERENCES " +
           QuoteName(l.target->Table()) +
           "(\"_seq\") ON DELETE CASCADE, PRIMARY KEY(\"owner\", \"pos\")); "
           "CREATE INDEX IF NOT EXISTS " +
           QuoteName(l.linkTable + "__target") + " ON " + table + "(\"target\")";
}

}  // namespace ramparion
