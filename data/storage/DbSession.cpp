#include "data/storage/DbSession.h"

#include <openssl/sha.h>
#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <unordered_set>

#include "data/storage/Database.h"
#include "data/storage/DbError.h"
#include "data/storage/DbOpenError.h"
#include "data/storage/DuplicateKeyError.h"
#include "data/storage/InvalidOperationError.h"
#include "engine/core/Log.h"

namespace ramparion {
namespace {

std::string CanonicalPath(const std::filesystem::path& path) {
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(path), ec);
    return ec ? path.string() : canonical.string();
}

// Sessions are told apart by a digest of their key, so the key itself is not kept around.
std::string KeyDigest(const std::string& key) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest);
    return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

struct RegistryEntry {
    std::string path;
    std::string keyDigest;
    uint64_t version;
    std::shared_ptr<DbSession> session;
};

std::vector<RegistryEntry>& Registry() {
    thread_local std::vector<RegistryEntry> registry;
    return registry;
}

int64_t SeqOf(const std::vector<DbValue>& row, size_t i) {
    if (const auto* v = std::get_if<int64_t>(&row.at(i))) return *v;
    throw DbError("Damaged row position", 0);
}

}  // namespace

DbSession::DbSession(const DbConfiguration& config, bool background)
    : config_(config), background_(background), thread_(std::this_thread::get_id()) {
    // The migration callback may hold state of its caller; a session only needs it while opening.
    if (background_) config_.MigrationCallback = nullptr;
}

DbSession::~DbSession() {
    if (inTransaction_) Rollback();
    for (auto& [key, entry] : rows_) {
        if (auto object = entry.object.lock()) {
            object->seq_ = 0;
            object->session_.reset();
        }
    }
}

std::shared_ptr<DbSession> DbSession::Shared(const DbConfiguration& config) {
    std::string path = CanonicalPath(config.Path);
    std::string keyDigest = KeyDigest(config.EncryptionKey);
    for (const RegistryEntry& e : Registry()) {
        // Asking for another version opens (and so upgrades) anew.
        if (e.path == path && e.keyDigest == keyDigest && e.version == config.SchemaVersion) {
            return e.session;
        }
    }
    auto session = Open(config, false);
    Registry().push_back({path, keyDigest, config.SchemaVersion, session});
    return session;
}

std::shared_ptr<DbSession> DbSession::Background(const DbConfiguration& config) {
    return Open(config, true);
}

size_t DbSession::CloseIdle() {
    auto& registry = Registry();
    size_t before = registry.size();
    std::erase_if(registry, [](const RegistryEntry& e) { return e.session.use_count() == 1; });
    return before - registry.size();
}

namespace {

// The database's own files beside the save that exist now.
std::vector<std::filesystem::path> ExistingFiles(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::path file = path;
        file += suffix;
        if (std::filesystem::exists(file, ec)) found.push_back(std::move(file));
    }
    return found;
}

// After a failed open: removes the side files the attempt made (they hold nothing, and a
// read-only one would stop every later start), and the save itself if the attempt made it and
// left it empty. Files that were there before are never touched.
void RemoveFilesMadeSince(const std::filesystem::path& path,
                          const std::vector<std::filesystem::path>& before) {
    std::error_code ec;
    for (const std::filesystem::path& file : ExistingFiles(path)) {
        if (std::find(before.begin(), before.end(), file) != before.end()) continue;
        if (file == path && std::filesystem::file_size(file, ec) != 0) continue;
        std::filesystem::remove(file, ec);
    }
}

// Rethrows the exception being handled as DbOpenError (or as it is for a wrong key length).
[[noreturn]] void RethrowAsOpenError() {
    try {
        throw;
    } catch (const DbOpenError& e) {
        engine::Log::Error("Cannot open the saved game: {}", e.Cause());
        throw;
    } catch (const std::invalid_argument& e) {
        engine::Log::Error("Cannot open the saved game: {}", e.what());
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("Cannot open the saved game: {}", e.what());
        throw DbOpenError(e.what());
    }
}

}  // namespace

std::shared_ptr<DbSession> DbSession::Open(const DbConfiguration& config, bool background) {
    std::shared_ptr<DbSession> session(new DbSession(config, background));
    const auto before = ExistingFiles(config.Path);
    try {
        session->OpenConnection();
    } catch (...) {
        session->connection_.reset();
        RemoveFilesMadeSince(config.Path, before);
        RethrowAsOpenError();
    }
    return session;
}

void DbSession::OpenConnection() {
    connection_ = std::make_unique<DbConnection>(config_.Path, config_.EncryptionKey);
    std::fill(config_.EncryptionKey.begin(), config_.EncryptionKey.end(), '\0');
    config_.EncryptionKey.clear();
    auto version = static_cast<uint64_t>(connection_->UserVersion());
    if (version > config_.SchemaVersion) {
        throw DbOpenError("'" + config_.Path.string() + "' has schema version " +
                          std::to_string(version) + ", newer than this game's " +
                          std::to_string(config_.SchemaVersion));
    }
    if (!background_) {
        std::string check;
        try {
            check = connection_->QuickCheck();
        } catch (const DbError& e) {
            check = e.what();
        }
        if (check != "ok") {
            throw DbOpenError("'" + config_.Path.string() + "' is damaged: " + check);
        }
    }
    connection_->Exec("PRAGMA foreign_keys = ON");
    if (background_) return;
    SyncSchema(version);
    // Switched only after a successful upgrade, so a refused file keeps every byte.
    connection_->Exec("PRAGMA journal_mode = WAL");
    connection_->Exec("PRAGMA synchronous = NORMAL");
}

void DbSession::SyncSchema(uint64_t oldVersion) {
    std::set<std::string> tables;
    for (const auto& row : Fetch("SELECT name FROM sqlite_master WHERE type = 'table'", {})) {
        if (const auto* name = std::get_if<std::string>(&row.at(0))) tables.insert(*name);
    }
    std::vector<std::string> changes;
    for (const RecordSchema* schema : config_.Schema) {
        if (!tables.contains(schema->Table())) {
            for (auto& sql : schema->CreateSql()) changes.push_back(std::move(sql));
            continue;
        }
        // Pragmas take no parameters; the name is one of our own tables.
        std::set<std::string> columns;
        for (const auto& row : Fetch("PRAGMA table_info(" + QuoteName(schema->Table()) + ")", {})) {
            if (const auto* name = std::get_if<std::string>(&row.at(1))) columns.insert(*name);
        }
        const auto& stored = schema->StoredColumns();
        for (size_t i = 0; i < stored.size(); ++i) {
            if (!columns.contains(stored[i])) {
                changes.push_back("ALTER TABLE " + QuoteName(schema->Table()) + " ADD COLUMN " +
                                  schema->StoredDeclarations()[i]);
            }
        }
        for (size_t i = 0; i < schema->Links().size(); ++i) {
            if (!tables.contains(schema->Links()[i].linkTable)) {
                changes.push_back(schema->LinkCreateSql(i));
            }
        }
    }
    bool upgrade = oldVersion < config_.SchemaVersion;
    if (changes.empty() && !upgrade) return;
    try {
        Begin();
        for (const std::string& sql : changes) connection_->Exec(sql);
        if (oldVersion > 0 && upgrade && config_.MigrationCallback) {
            Database db(shared_from_this());
            config_.MigrationCallback(db, oldVersion);
            db.Close();
        }
        if (upgrade) connection_->SetUserVersion(static_cast<int64_t>(config_.SchemaVersion));
        Commit();
    } catch (const std::exception& e) {
        if (inTransaction_) Rollback();
        throw DbOpenError("upgrade of '" + config_.Path.string() + "' from version " +
                          std::to_string(oldVersion) + " failed: " + e.what());
    }
}

void DbSession::CheckThread() const {
    if (std::this_thread::get_id() != thread_) {
        throw InvalidOperationError("A database instance was used on a thread other than its own");
    }
}

std::string DbSession::ObjectError(const RecordSchema& schema, const char* what) const {
    return std::string(what) + " (table '" + schema.Table() + "')";
}

void DbSession::RequireTransaction(const RecordSchema& schema, const char* what) const {
    if (!inTransaction_) {
        throw InvalidOperationError(ObjectError(
            schema, (std::string("Cannot ") + what + " outside a write transaction").c_str()));
    }
}

std::vector<DbSession::Row> DbSession::Fetch(const std::string& sql,
                                             const std::vector<DbValue>& params) {
    DbStatement& s = connection_->Cached(sql);
    std::vector<Row> rows;
    try {
        for (size_t i = 0; i < params.size(); ++i) s.Bind(static_cast<int>(i + 1), params[i]);
        while (s.Step()) {
            Row row;
            int n = s.ColumnCount();
            row.reserve(static_cast<size_t>(n));
            for (int c = 0; c < n; ++c) row.push_back(s.Value(c));
            rows.push_back(std::move(row));
        }
    } catch (...) {
        s.Reset();
        throw;
    }
    s.Reset();
    return rows;
}

std::string DbSession::SelectSql(const RecordSchema& schema, std::string_view where,
                                 int64_t limit) const {
    std::string sql = schema.SelectSql();
    if (!where.empty()) sql += " WHERE " + std::string(where);
    sql += " ORDER BY \"_seq\"";
    if (limit >= 0) sql += " LIMIT " + std::to_string(limit);
    return sql;
}

std::vector<std::shared_ptr<DbObject>> DbSession::Query(const RecordSchema& schema,
                                                        std::string_view where,
                                                        const std::vector<DbValue>& params,
                                                        int64_t limit) {
    CheckThread();
    if (inTransaction_) Flush();
    return Materialize(schema, Fetch(SelectSql(schema, where, limit), params), 0);
}

std::vector<int64_t> DbSession::QueryPositions(const RecordSchema& schema, std::string_view where,
                                               const std::vector<DbValue>& params, int64_t limit) {
    CheckThread();
    if (inTransaction_) Flush();
    std::string sql = "SELECT \"_seq\" FROM " + QuoteName(schema.Table());
    if (!where.empty()) sql += " WHERE " + std::string(where);
    sql += " ORDER BY \"_seq\"";
    if (limit >= 0) sql += " LIMIT " + std::to_string(limit);
    std::vector<int64_t> positions;
    for (const auto& row : Fetch(sql, params)) positions.push_back(SeqOf(row, 0));
    return positions;
}

std::vector<std::shared_ptr<DbObject>> DbSession::Resolve(const RecordSchema& schema,
                                                          const std::vector<int64_t>& positions) {
    CheckThread();
    if (inTransaction_) Flush();
    std::string sql = schema.SelectSql() + " WHERE \"_seq\" = ?";
    std::vector<Row> rows;
    for (int64_t seq : positions) {
        auto found = Fetch(sql, {DbValue(seq)});
        // A row removed since the reference was made is left out.
        for (auto& row : found) rows.push_back(std::move(row));
    }
    return Materialize(schema, rows, 0);
}

int64_t DbSession::Count(const RecordSchema& schema) {
    CheckThread();
    if (inTransaction_) Flush();
    auto rows = Fetch("SELECT count(*) FROM " + QuoteName(schema.Table()), {});
    return SeqOf(rows.at(0), 0);
}

bool DbSession::IsDirty(const RecordSchema& schema, const DbObject& object,
                        const DbObject& stored) const {
    if (!schema.SameScalars(object, stored)) return true;
    for (size_t i = 0; i < schema.Links().size(); ++i) {
        if (!schema.SameLinks(object, stored, i)) return true;
    }
    return false;
}

void DbSession::Bind(DbObject& object, int64_t seq) {
    object.seq_ = seq;
    object.session_ = weak_from_this();
}

std::vector<std::shared_ptr<DbObject>> DbSession::Materialize(const RecordSchema& schema,
                                                              const std::vector<Row>& rows,
                                                              size_t offset) {
    std::vector<std::shared_ptr<DbObject>> result;
    std::vector<std::shared_ptr<DbObject>> needLinks;
    result.reserve(rows.size());
    for (const Row& row : rows) {
        int64_t seq = SeqOf(row, offset);
        Key key{&schema, seq};
        std::shared_ptr<DbObject> object;
        auto it = rows_.find(key);
        if (it != rows_.end()) object = it->second.object.lock();
        if (object) {
            // A row holding unsaved changes keeps them; otherwise it shows the stored values.
            if (!IsDirty(schema, *object, *it->second.stored)) {
                schema.ReadColumns(*object, row, offset + 1);
                schema.ReadColumns(*it->second.stored, row, offset + 1);
                needLinks.push_back(object);
            }
        } else {
            object = schema.New();
            schema.ReadColumns(*object, row, offset + 1);
            Bind(*object, seq);
            rows_[key] = Entry{object, schema.Copy(*object)};
            needLinks.push_back(object);
        }
        if (inTransaction_) pinned_.push_back(object);
        result.push_back(std::move(object));
    }
    if (!schema.Links().empty() && !needLinks.empty()) LoadLinks(schema, needLinks);
    return result;
}

void DbSession::LoadLinks(const RecordSchema& schema,
                          const std::vector<std::shared_ptr<DbObject>>& owners) {
    for (size_t li = 0; li < schema.Links().size(); ++li) {
        const LinkInfo& link = schema.Links()[li];
        const RecordSchema& target = *link.target;
        std::string sql = "SELECT l.\"owner\", t.\"_seq\"";
        for (const std::string& c : target.StoredColumns()) sql += ", t." + QuoteName(c);
        sql += " FROM " + QuoteName(link.linkTable) + " l JOIN " + QuoteName(target.Table()) +
               " t ON t.\"_seq\" = l.\"target\"";
        std::vector<DbValue> params;
        if (owners.size() == 1) {
            sql += " WHERE l.\"owner\" = ?";
            params.emplace_back(owners[0]->seq_);
        }
        sql += " ORDER BY l.\"owner\", l.\"pos\"";
        std::vector<Row> rows = Fetch(sql, params);
        if (owners.size() > 1) {
            // The whole link table was read; keep the links of these owners only.
            std::unordered_set<int64_t> wanted;
            for (const auto& owner : owners) wanted.insert(owner->seq_);
            std::erase_if(rows, [&](const Row& row) { return !wanted.contains(SeqOf(row, 0)); });
        }
        std::vector<std::shared_ptr<DbObject>> targets = Materialize(target, rows, 1);
        std::unordered_map<int64_t, std::vector<std::shared_ptr<DbObject>>> byOwner;
        for (size_t r = 0; r < rows.size(); ++r) byOwner[SeqOf(rows[r], 0)].push_back(targets[r]);
        for (const auto& owner : owners) {
            auto it = rows_.find(Key{&schema, owner->seq_});
            auto list = byOwner[owner->seq_];
            schema.SetLinkTargets(*owner, li, list);
            if (it != rows_.end()) schema.SetLinkTargets(*it->second.stored, li, list);
        }
    }
}

void DbSession::Add(const RecordSchema& schema, const std::shared_ptr<DbObject>& object) {
    CheckThread();
    RequireTransaction(schema, "add a row");
    if (!object) throw std::invalid_argument(ObjectError(schema, "Cannot add a null row"));
    if (object->IsManaged()) {
        if (object->session_.lock().get() == this) return;
        throw InvalidOperationError(
            ObjectError(schema, "The row belongs to another database instance"));
    }
    for (size_t li = 0; li < schema.Links().size(); ++li) AddTargets(schema, *object, li);
    DbStatement& s = connection_->Cached(schema.InsertSql());
    try {
        schema.BindColumns(*object, s, 1);
        s.Run();
    } catch (const DbError& e) {
        s.Reset();
        if (e.Code() == SQLITE_CONSTRAINT_UNIQUE || e.Code() == SQLITE_CONSTRAINT_PRIMARYKEY) {
            throw DuplicateKeyError(schema.Table(), schema.KeyText(*object), e.Code());
        }
        throw;
    }
    int64_t seq = connection_->LastInsertRowId();
    Bind(*object, seq);
    rows_[Key{&schema, seq}] = Entry{object, schema.Copy(*object)};
    pinned_.push_back(object);
    for (size_t li = 0; li < schema.Links().size(); ++li) WriteLinks(schema, *object, li, false);
}

void DbSession::AddTargets(const RecordSchema& schema, const DbObject& owner, size_t link) {
    const RecordSchema& target = *schema.Links()[link].target;
    for (const auto& t : schema.LinkTargets(owner, link)) {
        if (!t) throw std::invalid_argument(ObjectError(schema, "A link list holds a null row"));
        Add(target, t);
    }
}

void DbSession::WriteLinks(const RecordSchema& schema, const DbObject& owner, size_t link,
                           bool replace) {
    const LinkInfo& info = schema.Links()[link];
    std::string table = QuoteName(info.linkTable);
    if (replace) {
        DbStatement& clear = connection_->Cached("DELETE FROM " + table + " WHERE \"owner\" = ?");
        clear.Bind(1, owner.seq_);
        clear.Run();
    }
    DbStatement& insert = connection_->Cached("INSERT INTO " + table +
                                              " (\"owner\", \"pos\", \"target\") VALUES (?, ?, ?)");
    int64_t pos = 0;
    for (const auto& t : schema.LinkTargets(owner, link)) {
        insert.Bind(1, owner.seq_);
        insert.Bind(2, pos++);
        insert.Bind(3, t->seq_);
        insert.Run();
    }
}

void DbSession::Flush() {
    struct Dirty {
        const RecordSchema* schema;
        std::shared_ptr<DbObject> object;
        DbObject* stored;
    };
    std::vector<Dirty> dirty;
    for (auto& [key, entry] : rows_) {
        auto object = entry.object.lock();
        if (object && IsDirty(*key.schema, *object, *entry.stored)) {
            dirty.push_back({key.schema, object, entry.stored.get()});
        }
    }
    for (const Dirty& d : dirty) {
        const RecordSchema& schema = *d.schema;
        if (!schema.SameKey(*d.object, *d.stored)) {
            throw InvalidOperationError(
                ObjectError(schema, "The primary key of a stored row cannot be changed"));
        }
        if (!schema.SameScalars(*d.object, *d.stored)) {
            DbStatement& s = connection_->Cached(schema.UpdateSql());
            try {
                int next = schema.BindColumns(*d.object, s, 1);
                s.Bind(next, d.object->seq_);
                s.Run();
            } catch (...) {
                s.Reset();
                throw;
            }
        }
        for (size_t li = 0; li < schema.Links().size(); ++li) {
            if (schema.SameLinks(*d.object, *d.stored, li)) continue;
            AddTargets(schema, *d.object, li);
            WriteLinks(schema, *d.object, li, true);
        }
        schema.Assign(*d.stored, *d.object);
    }
}

void DbSession::EraseFromOwners(const RecordSchema& target, const DbObject* object) {
    for (auto& [key, entry] : rows_) {
        const auto& links = key.schema->Links();
        for (size_t li = 0; li < links.size(); ++li) {
            if (links[li].target != &target) continue;
            if (auto owner = entry.object.lock()) key.schema->EraseLinkTarget(*owner, li, object);
            key.schema->EraseLinkTarget(*entry.stored, li, object);
        }
    }
}

void DbSession::Remove(const RecordSchema& schema, const std::shared_ptr<DbObject>& object) {
    CheckThread();
    RequireTransaction(schema, "remove a row");
    if (!object || object->session_.lock().get() != this || !object->IsManaged()) {
        throw InvalidOperationError(
            ObjectError(schema, "Cannot remove a row that is not stored in this instance"));
    }
    Flush();
    int64_t seq = object->seq_;
    DbStatement& s =
        connection_->Cached("DELETE FROM " + QuoteName(schema.Table()) + " WHERE \"_seq\" = ?");
    s.Bind(1, seq);
    s.Run();
    // The store drops the link rows by cascade; live lists follow.
    EraseFromOwners(schema, object.get());
    rows_.erase(Key{&schema, seq});
    removed_.push_back({&schema, seq, object});
    object->seq_ = 0;
    object->session_.reset();
}

void DbSession::RemoveAll(const RecordSchema& schema) {
    CheckThread();
    RequireTransaction(schema, "remove rows");
    Flush();
    connection_->Cached("DELETE FROM " + QuoteName(schema.Table())).Run();
    EraseFromOwners(schema, nullptr);
    for (auto it = rows_.begin(); it != rows_.end();) {
        if (it->first.schema != &schema) {
            ++it;
            continue;
        }
        if (auto object = it->second.object.lock()) {
            removed_.push_back({&schema, it->first.seq, object});
            object->seq_ = 0;
            object->session_.reset();
        }
        it = rows_.erase(it);
    }
}

void DbSession::Prune() {
    if (rows_.size() < pruneAt_) return;
    std::erase_if(rows_, [](const auto& item) { return item.second.object.expired(); });
    pruneAt_ = std::max<size_t>(256, rows_.size() * 2);
}

void DbSession::Begin() {
    CheckThread();
    if (inTransaction_) {
        throw InvalidOperationError("The database is already in a write transaction");
    }
    Prune();
    std::string strayTable;
    for (auto& [key, entry] : rows_) {
        auto object = entry.object.lock();
        if (object && IsDirty(*key.schema, *object, *entry.stored)) {
            key.schema->Assign(*object, *entry.stored);
            strayTable = key.schema->Table();
        }
    }
    if (!strayTable.empty()) {
        throw InvalidOperationError(
            "A stored row of '" + strayTable +
            "' was changed outside a write transaction; the change was discarded");
    }
    connection_->Exec("BEGIN IMMEDIATE");
    inTransaction_ = true;
}

void DbSession::Commit() {
    CheckThread();
    if (!inTransaction_) throw InvalidOperationError("No write transaction to commit");
    try {
        Flush();
        connection_->Exec("COMMIT");
    } catch (...) {
        Rollback();
        throw;
    }
    inTransaction_ = false;
    pinned_.clear();
    removed_.clear();
}

void DbSession::Rollback() noexcept {
    if (!inTransaction_) return;
    inTransaction_ = false;
    try {
        connection_->Exec("ROLLBACK");
    } catch (const std::exception& e) {
        engine::Log::Error("Rollback failed: {}", e.what());
    }
    for (Removed& r : removed_) {
        Bind(*r.object, r.seq);
        rows_[Key{r.schema, r.seq}] = Entry{r.object, r.schema->Copy(*r.object)};
    }
    try {
        ReloadLive();
    } catch (const std::exception& e) {
        engine::Log::Error("Reloading rows after a rollback failed: {}", e.what());
    }
    pinned_.clear();
    removed_.clear();
}

void DbSession::ReloadLive() {
    std::unordered_map<const RecordSchema*, std::vector<std::shared_ptr<DbObject>>> reloaded;
    for (auto it = rows_.begin(); it != rows_.end();) {
        auto object = it->second.object.lock();
        if (!object) {
            it = rows_.erase(it);
            continue;
        }
        const RecordSchema& schema = *it->first.schema;
        auto found = Fetch(schema.SelectSql() + " WHERE \"_seq\" = ?", {DbValue(it->first.seq)});
        if (found.empty()) {
            // Added by the transaction that was rolled back: a plain value again, unless it was
            // a removed row re-added, which is bound to its old position by now.
            if (object->seq_ == it->first.seq) {
                object->seq_ = 0;
                object->session_.reset();
            }
            it = rows_.erase(it);
            continue;
        }
        schema.ReadColumns(*object, found[0], 1);
        schema.ReadColumns(*it->second.stored, found[0], 1);
        if (!schema.Links().empty()) reloaded[&schema].push_back(object);
        ++it;
    }
    for (auto& [schema, owners] : reloaded) LoadLinks(*schema, owners);
}

}  // namespace ramparion
