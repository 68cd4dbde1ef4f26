#pragma once
// The state every open instance of one file shares on one thread: the connection, the identity map
// that makes a stored row the same object for every reader, and the write transaction. Rows
// changed inside the transaction are written back before each query and at commit; a rollback
// reloads every live row from the store.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "data/storage/DbConfiguration.h"
#include "data/storage/DbConnection.h"
#include "data/storage/DbObject.h"
#include "data/storage/DbValue.h"
#include "data/storage/RecordSchema.h"

namespace ramparion {

class DbSession : public std::enable_shared_from_this<DbSession> {
  public:
    // This thread's session for the file and key, opened (and upgraded) on first use. It stays
    // open after its instances close, so reopening is cheap; CloseIdle releases it.
    static std::shared_ptr<DbSession> Shared(const DbConfiguration& config);
    // A session of its own with its own connection, for reads on a worker thread.
    static std::shared_ptr<DbSession> Background(const DbConfiguration& config);
    // Closes this thread's shared sessions that no instance uses; returns how many.
    static size_t CloseIdle();

    ~DbSession();
    DbSession(const DbSession&) = delete;
    DbSession& operator=(const DbSession&) = delete;

    // Rows in stored order; `where` uses stored column names and `?` parameters.
    std::vector<std::shared_ptr<DbObject>> Query(const RecordSchema& schema, std::string_view where,
                                                 const std::vector<DbValue>& params,
                                                 int64_t limit = -1);
    // Stored positions of the rows a query yields, for handing results across threads.
    std::vector<int64_t> QueryPositions(const RecordSchema& schema, std::string_view where,
                                        const std::vector<DbValue>& params, int64_t limit = -1);
    std::vector<std::shared_ptr<DbObject>> Resolve(const RecordSchema& schema,
                                                   const std::vector<int64_t>& positions);
    int64_t Count(const RecordSchema& schema);

    void Add(const RecordSchema& schema, const std::shared_ptr<DbObject>& object);
    void Remove(const RecordSchema& schema, const std::shared_ptr<DbObject>& object);
    void RemoveAll(const RecordSchema& schema);

    void Begin();
    void Commit();
    void Rollback() noexcept;
    bool InTransaction() const { return inTransaction_; }
    // Inside Database::WriteTogether: the writes on this session join its transaction.
    bool Gathering() const { return inTransaction_ && gathering_; }
    void SetGathering(bool gathering) { gathering_ = gathering; }

    DbConnection& Connection() { return *connection_; }

  private:
    struct Key {
        const RecordSchema* schema;
        int64_t seq;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.schema) ^ (std::hash<int64_t>()(k.seq) * 31);
        }
    };
    struct Entry {
        std::weak_ptr<DbObject> object;
        std::unique_ptr<DbObject> stored;
    };
    struct Removed {
        const RecordSchema* schema;
        int64_t seq;
        std::shared_ptr<DbObject> object;
    };
    using Row = std::vector<DbValue>;

    DbSession(const DbConfiguration& config, bool background);
    static std::shared_ptr<DbSession> Open(const DbConfiguration& config, bool background);
    void OpenConnection();
    void SyncSchema(uint64_t oldVersion);

    void CheckThread() const;
    void RequireTransaction(const RecordSchema& schema, const char* what) const;
    std::vector<Row> Fetch(const std::string& sql, const std::vector<DbValue>& params);
    std::string SelectSql(const RecordSchema& schema, std::string_view where, int64_t limit) const;
    std::vector<std::shared_ptr<DbObject>> Materialize(const RecordSchema& schema,
                                                       const std::vector<Row>& rows, size_t offset);
    void LoadLinks(const RecordSchema& schema,
                   const std::vector<std::shared_ptr<DbObject>>& owners);
    bool IsDirty(const RecordSchema& schema, const DbObject& object, const DbObject& stored) const;
    void Bind(DbObject& object, int64_t seq);
    void Flush();
    void WriteLinks(const RecordSchema& schema, const DbObject& owner, size_t link, bool replace);
    void AddTargets(const RecordSchema& schema, const DbObject& owner, size_t link);
    void EraseFromOwners(const RecordSchema& target, const DbObject* object);
    void ReloadLive();
    void Prune();
    std::string ObjectError(const RecordSchema& schema, const char* what) const;

    DbConfiguration config_;
    bool background_;
    std::unique_ptr<DbConnection> connection_;
    std::thread::id thread_;
    std::unordered_map<Key, Entry, KeyHash> rows_;
    size_t pruneAt_ = 256;
    bool inTransaction_ = false;
    bool gathering_ = false;
    // Rows read or added inside the transaction stay alive until it ends, so changes made to
    // them are written back even if the caller let go of them.
    std::vector<std::shared_ptr<DbObject>> pinned_;
    std::vector<Removed> removed_;
};

}  // namespace ramparion
