#pragma once
// An open database instance: the handle through which rows of the record types are read, added and
// removed. Instances of one file on one thread share a session, so they see each other's commits
// and one write transaction. Close() (or destruction) releases the handle.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/storage/DbConfiguration.h"
#include "data/storage/DbSession.h"
#include "data/storage/InvalidOperationError.h"
#include "data/storage/ThreadSafeReference.h"

namespace ramparion {

class Database {
  public:
    // This thread's shared instance of the configured file.
    static Database Open(const DbConfiguration& config);
    // An instance with a connection of its own, for a worker thread.
    static Database OpenBackground(const DbConfiguration& config);
    // Closes this thread's idle sessions (their files are then free to copy or delete).
    static size_t CloseIdleSessions();

    explicit Database(std::shared_ptr<DbSession> session) : session_(std::move(session)) {}
    Database(Database&&) noexcept = default;
    Database& operator=(Database&&) noexcept = default;
    ~Database() = default;

    void Close() { session_.reset(); }
    bool IsClosed() const { return !session_; }
    bool IsInTransaction() const { return Session().InTransaction(); }

    // Runs `fn` in one write transaction: commits when it returns, rolls back (rows in memory
    // too) and rethrows when it throws. A second write on the same thread throws, unless it runs
    // inside WriteTogether.
    void Write(const std::function<void()>& fn);
    // One write transaction that the writes inside `fn` on this thread join instead of being
    // refused, so that a claim and its payment are stored together or not at all.
    void WriteTogether(const std::function<void()>& fn);

    template <class T>
    std::vector<std::shared_ptr<T>> All() {
        return Cast<T>(Session().Query(T::Descriptor(), {}, {}));
    }
    // `condition` names stored columns, with `?` for each of `params`.
    template <class T>
    std::vector<std::shared_ptr<T>> Where(std::string_view condition,
                                          const std::vector<DbValue>& params, int64_t limit = -1) {
        return Cast<T>(Session().Query(T::Descriptor(), condition, params, limit));
    }
    template <class T>
    std::shared_ptr<T> First() {
        auto rows = Cast<T>(Session().Query(T::Descriptor(), {}, {}, 1));
        return rows.empty() ? nullptr : rows.front();
    }
    template <class T>
    std::shared_ptr<T> Find(std::string_view key) {
        return FindBy<T>(TextKey<T>(key));
    }
    template <class T>
    std::shared_ptr<T> Find(int64_t key) {
        return FindBy<T>(IntegerKey<T>(key));
    }
    template <class T>
    int64_t Count() {
        return Session().Count(T::Descriptor());
    }

    template <class T>
    void Add(const std::shared_ptr<T>& row) {
        Session().Add(T::Descriptor(), row);
    }
    template <class T>
    void Remove(const std::shared_ptr<T>& row) {
        Session().Remove(T::Descriptor(), row);
    }
    template <class T>
    void RemoveAll() {
        Session().RemoveAll(T::Descriptor());
    }

    // References to hand query results from a worker to this instance's thread.
    template <class T>
    ThreadSafeReference ReferenceAll(int64_t limit = -1) {
        return {&T::Descriptor(), Session().QueryPositions(T::Descriptor(), {}, {}, limit)};
    }
    template <class T>
    ThreadSafeReference ReferenceFind(std::string_view key) {
        return ReferenceBy<T>(TextKey<T>(key));
    }
    template <class T>
    ThreadSafeReference ReferenceFind(int64_t key) {
        return ReferenceBy<T>(IntegerKey<T>(key));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> Resolve(const ThreadSafeReference& reference) {
        if (reference.schema != &T::Descriptor()) {
            throw std::invalid_argument("Reference of another record type");
        }
        return Cast<T>(Session().Resolve(T::Descriptor(), reference.positions));
    }

    DbSession& Session() const {
        if (!session_) throw InvalidOperationError("The database instance is closed");
        return *session_;
    }

  private:
    template <class T>
    static std::vector<std::shared_ptr<T>> Cast(std::vector<std::shared_ptr<DbObject>> rows) {
        std::vector<std::shared_ptr<T>> typed;
        typed.reserve(rows.size());
        for (auto& r : rows) typed.push_back(std::static_pointer_cast<T>(std::move(r)));
        return typed;
    }
    template <class T>
    static DbValue TextKey(std::string_view key) {
        if (T::Descriptor().HasIntegerKey()) {
            throw std::invalid_argument("'" + T::Descriptor().Table() + "' has an integer key");
        }
        return std::string(key);
    }
    template <class T>
    static DbValue IntegerKey(int64_t key) {
        if (!T::Descriptor().HasIntegerKey()) {
            throw std::invalid_argument("'" + T::Descriptor().Table() + "' has a text key");
        }
        return key;
    }
    static std::string KeyCondition(const RecordSchema& schema) {
        return QuoteName(schema.Key().column) + " = ?";
    }
    template <class T>
    std::shared_ptr<T> FindBy(DbValue key) {
        const RecordSchema& schema = T::Descriptor();
        auto rows = Session().Query(schema, KeyCondition(schema), {std::move(key)}, 1);
        return rows.empty() ? nullptr : std::static_pointer_cast<T>(rows.front());
    }
    template <class T>
    ThreadSafeReference ReferenceBy(DbValue key) {
        const RecordSchema& schema = T::Descriptor();
        return {&schema,
                Session().QueryPositions(schema, KeyCondition(schema), {std::move(key)}, 1)};
    }

    std::shared_ptr<DbSession> session_;
};

}  // namespace ramparion
