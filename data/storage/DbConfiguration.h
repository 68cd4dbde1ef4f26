#pragma once
// Everything needed to open the player's database: file, schema version and record types, key and
// the callback that upgrades older files.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ramparion {

class Database;
class RecordSchema;

struct DbConfiguration {
    std::filesystem::path Path;
    uint64_t SchemaVersion = 0;
    std::vector<const RecordSchema*> Schema;
    std::string EncryptionKey;
    // Runs inside the upgrade's write transaction with the file's old version.
    std::function<void(Database& db, uint64_t oldSchemaVersion)> MigrationCallback;
};

}  // namespace ramparion
