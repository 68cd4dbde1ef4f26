#pragma once
// Fixture of the storage tests: a scratch database, an application for the engine services, the
// configuration manager with tables filled in code, and helpers to seed rows and to take a
// snapshot of every stored cell (tables and link lists) to prove that a failed write kept all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../TestDb.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/storage/Database.h"
#include "data/storage/DbSchema.h"
#include "data/storage/RecordSchema.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace ramparion::test {

class StorageFixture : public ::testing::Test {
  protected:
    StorageFixture() {
        tables = engine::GameObject::Create("[DatabaseConfigManager]")
                     ->AddComponent<DatabaseConfigManager>();
    }
    ~StorageFixture() override { DatabaseConfigManager::ResetForTest(); }

    template <class T>
    void Seed(const std::vector<std::shared_ptr<T>>& rows) {
        Database db = Database::Open(files.Config());
        db.Write([&] {
            for (const auto& row : rows) db.Add(row);
        });
    }
    template <class T, class... Init>
    static std::shared_ptr<T> Make(Init&&... init) {
        auto row = std::make_shared<T>();
        (init(*row), ...);
        return row;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> Rows() {
        Database db = Database::Open(files.Config());
        return db.All<T>();
    }

    // Every stored row of every table and link table, as text, in stored order.
    std::string Snapshot() {
        Database db = Database::Open(files.Config());
        DbConnection& connection = db.Session().Connection();
        std::string out;
        auto dump = [&](const std::string& table) {
            DbStatement& s = connection.Cached("SELECT * FROM " + QuoteName(table) + " ORDER BY 1");
            out += table + ":";
            while (s.Step()) {
                out += " (";
                for (int c = 0; c < s.ColumnCount(); ++c) out += Cell(s.Value(c)) + ",";
                out += ")";
            }
            s.Reset();
            out += "\n";
        };
        for (const RecordSchema* schema : DbSchema::All()) {
            dump(schema->Table());
            for (const LinkInfo& link : schema->Links()) dump(link.linkTable);
        }
        return out;
    }

    TestDb files;
    engine::Application app;
    DatabaseConfigManager* tables = nullptr;

  private:
    static std::string Cell(const DbValue& v) {
        if (std::holds_alternative<int64_t>(v)) return std::to_string(std::get<int64_t>(v));
        if (std::holds_alternative<double>(v)) return std::to_string(std::get<double>(v));
        if (std::holds_alternative<std::string>(v)) return "'" + std::get<std::string>(v) + "'";
        return "null";
    }
};

}  // namespace ramparion::test
