/*
 * Turns the player database into one encrypted text and back. A backup goes from ReadBackup
 * through BackupJson to AESEncrypt; a restore runs the reverse path, adds the validity checks, and
 * only then opens the database and replaces the tables in a single write. The creators at the end
 * are also steps of that write.
 */
#include "data/storage/dao/AllDAO.h"

#include "data/storage/newgame/NewGameCache.h"

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/DbHelper.h"
#include "data/storage/backup/BackupError.h"
#include "data/storage/backup/BackupJson.h"
#include "data/storage/backup/BackupValidator.h"
#include "data/storage/records/Appmetrica.h"
#include "data/storage/records/AppmetricaLevel.h"
#include "data/storage/records/GameSetting.h"
#include "data/storage/records/MonsterColony.h"
#include "data/storage/records/MonsterColonySpawnUnit.h"
#include "data/storage/records/MonsterWave.h"
#include "data/storage/records/MonsterWaveSpawnUnit.h"
#include "framework/AESEncrypt.h"
#include "framework/Utf8Text.h"

namespace ramparion::DiskData {
namespace {

// Has to run inside a write. It empties only T's own table, so child tables are the caller's task;
// an empty list leaves the table empty.
template <class T>
void Replace(Database& db, const std::vector<std::shared_ptr<T>>& rows) {
    db.RemoveAll<T>();
    for (const auto& row : rows) db.Add(row);
}

}  // namespace

AllDAO::AllDAO() : DbConfig(DbHelper::GetDbConfig()) {}

std::string AllDAO::GetJsonBackup() {
    return GetJsonBackup(DbHelper::GetDbConfig());
}

std::string AllDAO::GetJsonBackup(const DbConfiguration& config) {
    Database db = Database::Open(config);
    return AESEncrypt::EncryptToString(BackupJson::Write(ReadBackup(db)));
}

AllDAO::DataBackup AllDAO::ReadBackup(Database& db) {
    DataBackup backup;
    // The lambda is generic over the sixteen lists and recovers the record type from the list's
    // shared_ptr element, which selects the table to read.
    backup.ForEachList([&](const char*, auto& rows) {
        using Row = typename std::decay_t<decltype(rows)>::value_type::element_type;
        rows = db.All<Row>();
    });
    // Left out while nothing is unlocked, so such a backup reads as the older format does.
    auto house = db.All<InnovationHouse>();
    if (!house.empty()) backup.InnovationHouse = std::move(house);
    return backup;
}

void AllDAO::RestoreFromJsonBackup(const std::string& base64Encrypt) {
    RestoreFromJsonBackup(DbHelper::GetDbConfig(), base64Encrypt);
}

void AllDAO::RestoreFromJsonBackup(const DbConfiguration& config,
                                   const std::string& base64Encrypt) {
    // A changed character of the text decrypts to garbage that would read as replacement
    // characters; such a backup is refused, not restored with mangled ids and names.
    const std::string json = AESEncrypt::DecryptRawFromString(base64Encrypt);
    if (!Utf8Text::IsValid(json))
        throw BackupError("Backup refused: its decrypted text is not valid UTF-8");
    // Reading and checking finish before the database is opened, so a refusal here cannot leave a
    // table half replaced.
    DataBackup backup = BackupJson::Read(json);
    BackupValidator::Check(backup, DatabaseConfigManager::Instance());

    Database db = Database::Open(config);
    db.Write([&] {
        Replace(db, backup.Player);
        Replace(db, backup.Inventory);
        Replace(db, backup.Castle);
        Replace(db, backup.CastleDefenseUnit);
        Replace(db, backup.Character);
        Replace(db, backup.MonsterLab);
        Replace(db, backup.WorldMap);
        // Child tables are emptied before their parent is replaced, because adding the parent
        // brings its linked rows along; clearing them afterwards would remove the rows just
        // restored.
        db.RemoveAll<AdsChainRow>();
        Replace(db, backup.AdsChain);
        db.RemoveAll<DailyRewardDayResource>();
        db.RemoveAll<DailyRewardDay>();
        Replace(db, backup.DailyReward);
        db.RemoveAll<LuckyWheelSlot>();
        Replace(db, backup.LuckyWheel);
        db.RemoveAll<TutorialStep>();
        Replace(db, backup.Tutorial);
        Replace(db, backup.Building);
        Replace(db, backup.GoldMine);
        Replace(db, backup.TempleSkill);
        Replace(db, backup.PlayerSkill);
        Replace(db, backup.StorageBuilding);
        // Without the optional list an empty one is used, so the table is still cleared and
        // unlocks from before the restore do not survive.
        Replace(db, backup.InnovationHouse.value_or(DataBackup::Rows<InnovationHouse>{}));
        // The cached waves and colonies are generated again after the reload.
        db.RemoveAll<MonsterWave>();
        db.RemoveAll<MonsterWaveSpawnUnit>();
        db.RemoveAll<MonsterColony>();
        db.RemoveAll<MonsterColonySpawnUnit>();
        // These creators open no write of their own and rely on the one around them.
        CreateNInsertNew_GameSetting(db);
        CreateNInsertNew_Appmetrica(db);
    });
}

void AllDAO::CreateNInsertNew_GameSetting(Database& db) {
    db.RemoveAll<GameSetting>();
    auto setting = std::make_shared<GameSetting>();
    setting->Music = true;
    setting->SoundFx = true;
    setting->CountClickCancelRateApp = 0;
    setting->IsClickOKRateApp = false;
    db.Add(setting);
}

void AllDAO::CreateNInsertNew_Appmetrica(Database& db) {
    db.RemoveAll<Appmetrica>();
    db.RemoveAll<AppmetricaLevel>();
    // One row for each game mode, with the other fields left at the record's defaults.
    for (const char* mode : {"wave", "worldmap"}) {
        auto row = std::make_shared<Appmetrica>();
        row->GameMode = mode;
        db.Add(row);
    }
}

// Hands on the task from NewGameCache without awaiting it, so completion is up to the caller. This
// uses the instance's DbConfig, unlike the static routines.
engine::Task<void> AllDAO::CreateNewCache() const {
    return NewGameCache::CreateNewCache(DbConfig);
}

}  // namespace ramparion::DiskData
