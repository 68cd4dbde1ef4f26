#pragma once
// The row lookups the data-access objects share: the only row, the first row and the row of a
// key, each raising instead of handing back null, so a write never runs on a missing row.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/storage/Database.h"
#include "data/storage/InvalidOperationError.h"
#include "data/storage/dao/RowNotFoundError.h"

namespace ramparion::DiskData {

class DaoRows {
  public:
    // For tables that hold one row: none or several is an error.
    template <class T>
    static std::shared_ptr<T> Only(Database& db) {
        auto rows = db.Where<T>({}, {}, 2);
        if (rows.empty()) throw RowNotFoundError(NoRow(T::Descriptor().Table()));
        if (rows.size() > 1) {
            throw InvalidOperationError("'" + T::Descriptor().Table() +
                                        "' holds more than one row where only one may be");
        }
        return rows.front();
    }
    template <class T>
    static std::shared_ptr<T> First(Database& db) {
        auto row = db.First<T>();
        if (!row) throw RowNotFoundError(NoRow(T::Descriptor().Table()));
        return row;
    }
    template <class T>
    static std::shared_ptr<T> ByKey(Database& db, int64_t key) {
        auto row = db.Find<T>(key);
        if (!row) throw RowNotFoundError(NoKey(T::Descriptor().Table(), std::to_string(key)));
        return row;
    }
    template <class T>
    static std::shared_ptr<T> ByKey(Database& db, std::string_view key) {
        auto row = db.Find<T>(key);
        if (!row) throw RowNotFoundError(NoKey(T::Descriptor().Table(), std::string(key)));
        return row;
    }

    // Sets the level of the named skill row, adding the row the first time (player and temple
    // skills are stored by name).
    template <class T>
    static void SetNamedLevel(Database& db, const std::string& name, int32_t level) {
        auto row = db.Find<T>(std::string_view(name));
        if (!row) {
            row = std::make_shared<T>();
            row->Name = name;
            row->Level = level;
            db.Add(row);
            return;
        }
        row->Level = level;
    }

  private:
    static std::string NoRow(const std::string& table) { return "'" + table + "' has no row"; }
    static std::string NoKey(const std::string& table, const std::string& key) {
        return "'" + table + "' has no row with the key '" + key + "'";
    }
};

}  // namespace ramparion::DiskData
