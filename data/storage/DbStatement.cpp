#include "data/storage/DbStatement.h"

#include <sqlite3.h>

#include "data/storage/DbError.h"

namespace ramparion {

DbStatement::DbStatement(sqlite3* db, std::string_view sql) : db_(db), sql_(sql) {
    int rc = sqlite3_prepare_v2(db_, sql_.c_str(), static_cast<int>(sql_.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = std::string("Cannot prepare statement: ") + sqlite3_errmsg(db_);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DbError(message, rc);
    }
}

DbStatement::~DbStatement() {
    sqlite3_finalize(stmt_);
}

void DbStatement::Check(int rc, const char* what) const {
    if (rc != SQLITE_OK) throw DbError(std::string(what) + ": " + sqlite3_errmsg(db_), rc);
}

void DbStatement::Bind(int index, int64_t value) {
    Check(sqlite3_bind_int64(stmt_, index, value), "Cannot bind integer");
}

void DbStatement::Bind(int index, double value) {
    Check(sqlite3_bind_double(stmt_, index, value), "Cannot bind real");
}

void DbStatement::Bind(int index, std::string_view value) {
    Check(sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                            SQLITE_TRANSIENT),
          "Cannot bind text");
}

void DbStatement::Bind(int index, const std::optional<std::string>& value) {
    if (value) {
        Bind(index, std::string_view(*value));
    } else {
        BindNull(index);
    }
}

void DbStatement::Bind(int index, const DbValue& value) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                BindNull(index);
            } else if constexpr (std::is_same_v<V, std::string>) {
                Bind(index, std::string_view(v));
            } else {
                Bind(index, v);
            }
        },
        value);
}

void DbStatement::BindNull(int index) {
    Check(sqlite3_bind_null(stmt_, index), "Cannot bind null");
}

bool DbStatement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The extended code tells a unique-key clash from other constraint failures.
    int code = sqlite3_extended_errcode(db_);
    std::string message = sqlite3_errmsg(db_);
    sqlite3_reset(stmt_);
    throw DbError(message, code);
}

void DbStatement::Run() {
    try {
        while (Step()) {
        }
    } catch (...) {
        Reset();
        throw;
    }
    Reset();
}

void DbStatement::Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int DbStatement::ColumnCount() const {
    return sqlite3_column_count(stmt_);
}

bool DbStatement::IsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

int64_t DbStatement::Int(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double DbStatement::Real(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string DbStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(stmt_, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

DbValue DbStatement::Value(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER:
            return Int(column);
        case SQLITE_FLOAT:
            return Real(column);
        case SQLITE_NULL:
            return std::monostate{};
        default:
            return Text(column);
    }
}

}  // namespace ramparion
