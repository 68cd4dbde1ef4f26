#pragma once
// Common base of the data-access objects: one stored record type, read through an instance opened
// at construction and closed by Dispose. Rows are live: change them only inside Update.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/storage/Database.h"
#include "data/storage/DbConfiguration.h"
#include "data/storage/DbHelper.h"
#include "data/storage/InvalidOperationError.h"
#include "engine/core/Application.h"
#include "engine/core/Task.h"

namespace ramparion {

template <class T>
class BaseDAO {
  public:
    virtual ~BaseDAO() = default;
    BaseDAO(const BaseDAO&) = delete;
    BaseDAO& operator=(const BaseDAO&) = delete;

    virtual void Dispose() { DbInstance.Close(); }
    virtual std::vector<std::shared_ptr<T>> GetAll() { return DbInstance.template All<T>(); }
    virtual std::shared_ptr<T> FirstOrDefault() { return DbInstance.template First<T>(); }
    std::shared_ptr<T> GetFirstOrDefault() { return DbInstance.template First<T>(); }
    // Null for an empty table; more than one row is an error.
    std::shared_ptr<T> GetSingleOrDefault() {
        auto rows = DbInstance.template Where<T>({}, {}, 2);
        if (rows.size() > 1) throw InvalidOperationError(kMoreThanOne);
        return rows.empty() ? nullptr : rows.front();
    }
    std::shared_ptr<T> Find(const std::string& primaryKey) {
        return DbInstance.template Find<T>(std::string_view(primaryKey));
    }
    std::shared_ptr<T> Find(int64_t primaryKey) { return DbInstance.template Find<T>(primaryKey); }
    // One write transaction around `action`; a throw rolls everything back and propagates.
    virtual void Update(const std::function<void()>& action) { DbInstance.Write(action); }

    // The reads below run their query on a worker with an instance of its own; the rows are
    // then resolved on this object's instance, on the caller's thread, so the object must stay
    // alive (and undisposed) until they end.
    engine::Task<std::vector<std::shared_ptr<T>>> GetAllAsync() {
        return ResolveAll(
            ReadOnWorker([](Database& db) { return Reference(db.template ReferenceAll<T>()); }));
    }
    engine::Task<std::shared_ptr<T>> FindAsync(std::string primaryKey) {
        return ResolveOne(ReadOnWorker([primaryKey](Database& db) {
            return Found(db.template ReferenceFind<T>(std::string_view(primaryKey)));
        }));
    }
    engine::Task<std::shared_ptr<T>> FindAsync(int64_t primaryKey) {
        return ResolveOne(ReadOnWorker([primaryKey](Database& db) {
            return Found(db.template ReferenceFind<T>(primaryKey));
        }));
    }
    engine::Task<std::shared_ptr<T>> GetSingleOrDefaultAsync() {
        return ResolveOne(ReadOnWorker([](Database& db) {
            auto found = db.template ReferenceAll<T>(2);
            if (found.positions.size() > 1) throw InvalidOperationError(kMoreThanOne);
            return Found(std::move(found));
        }));
    }
    engine::Task<std::shared_ptr<T>> GetFirstOrDefaultAsync() {
        return ResolveOne(
            ReadOnWorker([](Database& db) { return Found(db.template ReferenceAll<T>(1)); }));
    }

  protected:
    // Opens this thread's instance of the player's database; a file that cannot be opened
    // raises here and no object is made.
    BaseDAO() : BaseDAO(DiskData::DbHelper::GetDbConfig()) {}
    explicit BaseDAO(DbConfiguration config)
        : DbConfig(std::move(config)), DbInstance(Database::Open(DbConfig)) {}

    static constexpr const char* kMoreThanOne = "Sequence contains more than one element";

    DbConfiguration DbConfig;
    Database DbInstance;

  private:
    using Reference = std::optional<ThreadSafeReference>;

    static Reference Found(ThreadSafeReference reference) {
        if (reference.positions.empty()) return std::nullopt;
        return reference;
    }
    // Never throws: a failure to start the worker ends the task faulted as well.
    engine::Task<Reference> ReadOnWorker(std::function<Reference(Database&)> query) {
        try {
            return engine::Application::Current().RunOnWorker<Reference>(
                [config = DbConfig, query = std::move(query)] {
                    Database db = Database::OpenBackground(config);
                    return query(db);
                });
        } catch (...) {
            return engine::Task<Reference>::FromException(std::current_exception());
        }
    }
    // The coroutines take the pending task by value and build no closures of their own.
    engine::Task<std::vector<std::shared_ptr<T>>> ResolveAll(engine::Task<Reference> pending) {
        Reference reference = co_await pending;
        co_return DbInstance.template Resolve<T>(*reference);
    }
    engine::Task<std::shared_ptr<T>> ResolveOne(engine::Task<Reference> pending) {
        Reference reference = co_await pending;
        if (!reference) co_return nullptr;
        auto rows = DbInstance.template Resolve<T>(*reference);
        co_return rows.empty() ? nullptr : rows.front();
    }
};

}  // namespace ramparion
