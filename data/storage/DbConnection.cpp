#define SQLITE_HAS_CODEC 1
#include "data/storage/DbConnection.h"

#include <openssl/sha.h>
#include <sqlite3.h>

#include <array>

#include "data/storage/DbError.h"
#include "data/storage/DbOpenError.h"

namespace ramparion {
namespace {

constexpr size_t kKeyLength = 64;

// The 64-byte key is hashed into the cipher's raw 256-bit key: the whole key counts, and the
// slow passphrase derivation is skipped, so opening a connection stays cheap.
std::string RawKeyText(std::string_view key) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest.data());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = "x'";
    for (unsigned char b : digest) {
        text += kHex[b >> 4];
        text += kHex[b & 15];
    }
    text += "'";
    return text;
}

}  // namespace

DbConnection::DbConnection(const std::filesystem::path& path, std::string_view key) : path_(path) {
    if (key.size() != kKeyLength) {
        throw std::invalid_argument("Encryption key must be 64 bytes, got " +
                                    std::to_string(key.size()));
    }
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.string().c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string cause = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DbOpenError("cannot open '" + path.string() + "': " + cause);
    }
    sqlite3_extended_result_codes(db_, 1);
    std::string raw = RawKeyText(key);
    rc = sqlite3_key(db_, raw.data(), static_cast<int>(raw.size()));
    std::fill(raw.begin(), raw.end(), '\0');
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DbOpenError("cannot key '" + path.string() + "'");
    }
    // The first read decrypts page 1: a foreign key or a damaged header fails here.
    rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        std::string cause = sqlite3_errmsg(db_);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DbOpenError("'" + path.string() +
                          "' does not open with this key or is damaged: " + cause);
    }
    sqlite3_busy_timeout(db_, 5000);
}

DbConnection::~DbConnection() {
    statements_.clear();
    sqlite3_close_v2(db_);
}

void DbConnection::Exec(std::string_view sql) {
    std::string text(sql);
    char* error = nullptr;
    int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw DbError(message, sqlite3_extended_errcode(db_));
    }
}

DbStatement& DbConnection::Cached(std::string_view sql) {
    auto it = statements_.find(std::string(sql));
    if (it == statements_.end()) {
        it = statements_.emplace(std::string(sql), std::make_unique<DbStatement>(db_, sql)).first;
    }
    return *it->second;
}

int64_t DbConnection::UserVersion() {
    DbStatement& s = Cached("PRAGMA user_version");
    s.Step();
    int64_t version = s.Int(0);
    s.Reset();
    return version;
}

void DbConnection::SetUserVersion(int64_t version) {
    // Pragmas take no parameters; the value is a number we produce ourselves.
    Exec("PRAGMA user_version = " + std::to_string(version));
}

std::string DbConnection::QuickCheck() {
    DbStatement s(db_, "PRAGMA quick_check(1)");
    std::string result = s.Step() ? s.Text(0) : std::string("no result");
    return result;
}

int64_t DbConnection::LastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_);
}

bool DbConnection::InTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

}  // namespace ramparion
