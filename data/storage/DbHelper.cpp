#include "data/storage/DbHelper.h"

#include <algorithm>

#include "data/storage/Database.h"
#include "data/storage/DbSchema.h"
#include "data/storage/records/DailyReward.h"
#include "data/storage/records/DailyRewardDay.h"
#include "engine/core/Settings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"

namespace ramparion::DiskData {
namespace {

constexpr size_t kIdentifierLength = 32;

// Byte length of the first `count` characters of UTF-8 text (all of it when shorter).
size_t PrefixBytes(std::string_view text, size_t count, size_t* taken) {
    size_t bytes = 0;
    size_t chars = 0;
    while (bytes < text.size() && chars < count) {
        auto lead = static_cast<unsigned char>(text[bytes]);
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
        bytes = std::min(text.size(), bytes + length);
        ++chars;
    }
    if (taken) *taken = chars;
    return bytes;
}

}  // namespace

std::string DbHelper::BuildKey(std::string_view deviceId, std::string_view keyText) {
    size_t idChars = 0;
    std::string key(deviceId.substr(0, PrefixBytes(deviceId, kIdentifierLength, &idChars)));
    key += keyText.substr(0, PrefixBytes(keyText, idChars, nullptr));
    return key;
}

void DbHelper::WriteTogether(const std::function<void()>& fn) {
    Database db = Database::Open(GetDbConfig());
    db.WriteTogether(fn);
}

DbConfiguration DbHelper::GetDbConfig() {
    DbConfiguration config;
    config.Path = engine::DataDir() / FileName;
    config.SchemaVersion = SchemaVersion;
    config.Schema = DbSchema::All();
    config.EncryptionKey =
        BuildKey(engine::DeviceIdentifier(), engine::Settings::Instance().GetString("db_key_text"));
    config.MigrationCallback = [](Database& db, uint64_t oldSchemaVersion) {
        Migrate(db, oldSchemaVersion, engine::Clock::Current().Today());
    };
    return config;
}

void DbHelper::Migrate(Database& db, uint64_t oldSchemaVersion,
                       const engine::DateTimeOffset& today) {
    // Newer files need nothing here: missing tables and columns were added on opening.
    if (oldSchemaVersion > 2) return;
    auto days = db.All<DailyRewardDay>();
    bool anyClaimed =
        std::any_of(days.begin(), days.end(), [](const auto& d) { return d->IsClaimed; });
    for (const auto& reward : db.All<DailyReward>()) {
        reward->DateClaimed = anyClaimed ? today : engine::DateTimeOffset::MinValue();
    }
}

}  // namespace ramparion::DiskData
