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
    BaseDAO() : BaseDAO(DiskData::DbHelper::GetDbConfig()) {}
    explicit BaseDAO(DbConfiguration config)
        : DbConfig(std::move(config)), DbInstance(Database::Open(DbConfig)) {}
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
    // then resolved on this object's instance, on the caller's thread.
    engine::Task<std::vector<std::shared_ptr<T>>> GetAllAsync() {
        auto reference = co_await ReadOnWorker(
            [](Database& db) { return std::optional(db.template ReferenceAll<T>()); });
        co_return DbInstance.template Resolve<T>(*reference);
    }
    engine::Task<std::shared_ptr<T>> FindAsync(std::string primaryKey) {
        auto reference = co_await ReadOnWorker([primaryKey](Database& db) {
            return Found(db.template ReferenceFind<T>(std::string_view(primaryKey)));
        });
        co_return ResolveOne(reference);
    }
    engine::Task<std::shared_ptr<T>> FindAsync(int64_t primaryKey) {
        auto reference = co_await ReadOnWorker(
            [primaryKey](Database& db) { return Found(db.template ReferenceFind<T>(primaryKey)); });
        co_return ResolveOne(reference);
    }
    engine::Task<std::shared_ptr<T>> GetSingleOrDefaultAsync() {
        auto reference = co_await ReadOnWorker([](Database& db) {
            auto found = db.template ReferenceAll<T>(2);
            if (found.positions.size() > 1) throw InvalidOperationError(kMoreThanOne);
            return Found(std::move(found));
        });
        co_return ResolveOne(reference);
    }
    engine::Task<std::shared_ptr<T>> GetFirstOrDefaultAsync() {
        auto reference = co_await ReadOnWorker(
            [](Database& db) { return Found(db.template ReferenceAll<T>(1)); });
        co_return ResolveOne(reference);
    }

  protected:
    static constexpr const char* kMoreThanOne = "Sequence contains more than one element";

    DbConfiguration DbConfig;
    Database DbInstance;

  private:
    using Reference = std::optional<ThreadSafeReference>;

    static Reference Found(ThreadSafeReference reference) {
        if (reference.positions.empty()) return std::nullopt;
        return reference;
    }
    engine::Task<Reference> ReadOnWorker(std::function<Reference(Database&)> query) {
        DbConfiguration config = DbConfig;
        return engine::Application::Current().RunOnWorker<Reference>(
            [config = std::move(config), query = std::move(query)] {
                Database db = Database::OpenBackground(config);
                return query(db);
            });
    }
    std::shared_ptr<T> ResolveOne(const Reference& reference) {
        if (!reference) return nullptr;
        auto rows = DbInstance.template Resolve<T>(*reference);
        return rows.empty() ? nullptr : rows.front();
    }
};

}  // namespace ramparion
