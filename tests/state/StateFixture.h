/*
 * Gives each test its own world and takes it down again in a fixed order. The setup sits in the
 * constructor, so it has run before SetUp of a derived fixture, which can use the tables and the
 * database without calling a base SetUp. Tests change configuration through the tables pointer and
 * reach the database through Db, Seed and Stored.
 */
#pragma once
// Fixture of the player-state tests: a scratch data folder holding the player's database and
// preferences, an application, the configuration manager with small tables filled in code, and
// fresh game-data singletons for every test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/Database.h"
#include "data/storage/DbHelper.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Paths.h"
#include "framework/SingletonRegistry.h"

namespace ramparion::test {

class StateFixture : public ::testing::Test {
  protected:
    StateFixture() {
        std::random_device random;
        // Two random numbers in the name keep test processes that run at the same time out of each
        // other's folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("ramparion-state-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(dir_);
        // The folder has to be set before anything below opens the preferences or the database.
        engine::SetDataDir(dir_);
        engine::Preferences::Instance().ResetForTest();
        tables = engine::GameObject::Create("[DatabaseConfigManager]")
                     ->AddComponent<DatabaseConfigManager>();
        SetGameConfig({{"SkillPoint_MaxPlayerLevelGet", "30"},
                       {"SkillPoint_MaxLevelPerOne", "10"},
                       {"TemplePoint_FromPlayerLevelGet", "20"}});
        // Experience to leave a level: 100 up to level 9, 1000 from 10 to 49; 50 is the cap.
        tables->PlayerLevelUpSO.SetRows(
            {Band(1, 9, "100"), Band(10, 49, "1000"), Band(50, 50, "0")});
        tables->ResourceSO.SetRows(
            {Resource(1), Resource(2), Resource(3), Resource(4), Resource(5)});
    }
    ~StateFixture() override {
        // Order matters: the singletons go first, then the database sessions are closed, and only
        // then is the folder deleted. The error_code overload keeps a failed delete from throwing
        // out of the destructor.
        SingletonRegistry::ResetAllForTest();
        Database::CloseIdleSessions();
        engine::Preferences::Instance().ResetForTest();
        engine::SetDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Replaces the whole table, so callers must pass every key their test needs, not just the
    // changed one.
    void SetGameConfig(const std::vector<std::pair<std::string, std::string>>& values) {
        std::vector<GameConfigSO::Row> rows;
        for (const auto& [name, value] : values) {
            GameConfigSO::Row row;
            row.Name = name;
            row.Value = value;
            rows.push_back(row);
        }
        tables->GameConfigSO.SetRows(rows);
    }
    // Both ends of the band are inclusive; the experience is text, as in the table.
    static PlayerLevelUpSO::Row Band(int32_t min, int32_t max, std::string exp) {
        PlayerLevelUpSO::Row row;
        row.MinLevel = min;
        row.MaxLevel = max;
        row.EXP = std::move(exp);
        return row;
    }
    static ResourceSO::Row Resource(int32_t id) {
        ResourceSO::Row row;
        row.Id = id;
        return row;
    }

    // The player's database, as the game-data classes open it.
    Database Db() { return Database::Open(DiskData::DbHelper::GetDbConfig()); }
    // Adds all rows in one write and keeps those already stored.
    template <class T>
    void Seed(const std::vector<std::shared_ptr<T>>& rows) {
        Database db = Db();
        db.Write([&] {
            for (const auto& row : rows) db.Add(row);
        });
    }
    template <class T>
    std::vector<std::shared_ptr<T>> Stored() {
        return Db().All<T>();
    }

    // Constructed before the constructor body creates the game object, and destroyed after the
    // destructor body has finished its cleanup.
    engine::Application app;
    DatabaseConfigManager* tables = nullptr;

  private:
    std::filesystem::path dir_;
};

}  // namespace ramparion::test
