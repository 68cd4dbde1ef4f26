#define SQLITE_HAS_CODEC 1
#include "data/storage/DbConnection.h"

#include <openssl/sha.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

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

// The smallest page the database writes: a shorter file that is not empty is no save.
constexpr std::uintmax_t kSmallestPage = 512;

// Refuses, before anything is opened or created, a file or folder this user cannot write (the
// database would otherwise open read-only and leave read-only side files behind) and a file
// too short to be a database, which would otherwise read as empty and be overwritten.
void CheckUsable(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (::access(folder.c_str(), W_OK | X_OK) != 0 && (errno == EACCES || errno == EROFS))
        throw DbOpenError::NoPermission(
            folder, "cannot write in '" + folder.string() + "': " + std::strerror(errno));
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::path file = path;
        file += suffix;
        if (!fs::exists(file, ec)) continue;
        if (::access(file.c_str(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EROFS))
            throw DbOpenError::NoPermission(
                file, "cannot read and write '" + file.string() + "': " + std::strerror(errno));
    }
    const auto size = fs::file_size(path, ec);
    if (!ec && size > 0 && size < kSmallestPage)
        throw DbOpenError("'" + path.string() + "' holds " + std::to_string(size) +
                          " bytes, too few for a saved game");
}

}  // namespace

DbConnection::DbConnection(const std::filesystem::path& path, std::string_view key) : path_(path) {
    if (key.size() != kKeyLength) {
        throw std::invalid_argument("Encryption key must be 64 bytes, got " +
                                    std::to_string(key.size()));
    }
    CheckUsable(path);
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.string().c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string cause = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DbOpenError("cannot open '" + path.string() + "': " + cause);
    }
    sqlite3_extended_result_codes(db_, 1);
    // Before the first read: a writer on another connection holds the file only for a moment,
    // and a locked file must not read as a foreign key or damage.
    sqlite3_busy_timeout(db_, 5000);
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
        const bool busy = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
        sqlite3_close_v2(db_);
        db_ = nullptr;
        if (busy) throw DbOpenError("'" + path.string() + "' is held by another writer: " + cause);
        throw DbOpenError("'" + path.string() +
                          "' does not open with this key or is damaged: " + cause);
    }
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
