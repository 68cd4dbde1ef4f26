#pragma once
// Routines over the whole player database: the encrypted backup and its restore, and the
// creators that replace a table by its new-game rows.
#include <string>

#include "data/storage/Database.h"
#include "data/storage/DbConfiguration.h"
#include "data/storage/backup/DataBackup.h"
#include "engine/core/Task.h"

namespace ramparion::DiskData {

class AllDAO {
  public:
    using DataBackup = DiskData::DataBackup;

    // Builds the configuration only; no instance is opened.
    AllDAO();
    explicit AllDAO(DbConfiguration config) : DbConfig(std::move(config)) {}

    DbConfiguration DbConfig;

    // The sixteen backed-up tables as JSON, AES-encrypted, in Base64. Writes nothing.
    static std::string GetJsonBackup();
    static std::string GetJsonBackup(const DbConfiguration& config);
    // Replaces the sixteen tables by the backup's rows, empties the cached waves and colonies
    // and resets the game settings and level analytics, in one write. The whole backup is
    // decrypted, read and checked against the configuration tables first: bad Base64, another
    // key, bad JSON or a backup the game could not load raise and change nothing.
    static void RestoreFromJsonBackup(const std::string& base64Encrypt);
    static void RestoreFromJsonBackup(const DbConfiguration& config,
                                      const std::string& base64Encrypt);

    // Every row of the sixteen tables, read through `db`.
    static DataBackup ReadBackup(Database& db);

    // Creators: inside a write transaction of `db`, empty the table (and its child tables) and
    // add its new-game rows.
    static void CreateNInsertNew_GameSetting(Database& db);
    static void CreateNInsertNew_Appmetrica(Database& db);

    // A new player's content in every table, in one write (see NewGameCache).
    engine::Task<void> CreateNewCache() const;
};

}  // namespace ramparion::DiskData
