#pragma once
// Builds the configuration of the player's database: the file in the data folder, the schema
// version, the key made from this device's identifier, and the upgrade of older files.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/storage/DbConfiguration.h"
#include "engine/core/DateTimeOffset.h"

namespace ramparion::DiskData {

class DbHelper {
  public:
    static constexpr const char* FileName = "Ramparion.realm";
    static constexpr uint64_t SchemaVersion = 9;

    // A new configuration on every call; the key is rebuilt each time, never stored.
    static DbConfiguration GetDbConfig();

    // Runs `fn` as one write transaction of the player's database that the DAOs' writes inside
    // it join: everything it stores lands together, or nothing does.
    static void WriteTogether(const std::function<void()>& fn);

    // The identifier's first 32 characters, then as many characters of the key text, as UTF-8.
    static std::string BuildKey(std::string_view deviceId, std::string_view keyText);

    // Files of version 2 or lower: every daily reward's DateClaimed becomes `today` (local
    // midnight with its offset) when any reward day is claimed, else the zero date.
    static void Migrate(Database& db, uint64_t oldSchemaVersion,
                        const engine::DateTimeOffset& today);
};

}  // namespace ramparion::DiskData
