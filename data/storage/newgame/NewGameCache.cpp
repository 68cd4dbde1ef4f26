/*
 * Runs the table creators one after another in a single transaction, so a new game is stored whole
 * or not at all. The possibly long wait for the write lock happens on a worker with a connection
 * of its own, while the creators use the instance opened by the caller. A name kept alongside
 * tells the log which table failed.
 */
#include "data/storage/newgame/NewGameCache.h"

#include <functional>

#include "data/storage/DbHelper.h"
#include "data/storage/WriteTransaction.h"
#include "data/storage/dao/AllDAO.h"
#include "data/storage/dao/NewGameContent.h"
#include "data/storage/newgame/NewGameCreators.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace ramparion::DiskData {
namespace {

// Blocks (on a worker) until no other connection holds the file's write lock.
void WaitForWriteLock(const DbConfiguration& config) {
    // A separate connection, so the worker never touches the instance that the main thread is
    // using.
    Database probe = Database::OpenBackground(config);
    DbConnection& connection = probe.Session().Connection();
    // IMMEDIATE takes SQLite's write lock at once, where a plain BEGIN would put it off until the
    // first write. The rollback releases it again with nothing changed.
    connection.Exec("BEGIN IMMEDIATE");
    connection.Exec("ROLLBACK");
}

}  // namespace

const std::vector<std::pair<const char*, NewGameCache::Creator>>& NewGameCache::Creators() {
    using C = NewGameCreators;
    // Order matters: the AdsChain creator reads the player's level, so Player has to come first.
    // The casts pick the overload that takes only the database, as those three creators have a
    // second one taking ready-made rows.
    static const std::vector<std::pair<const char*, Creator>> creators = {
        {"GameSetting", &AllDAO::CreateNInsertNew_GameSetting},
        {"Player", &NewGameContent::CreateNInsertNew_Player},
        {"Inventory", &C::CreateNInsertNew_Inventory},
        {"Castle", &C::CreateNInsertNew_Castle},
        {"CastleDefenseUnit", &C::CreateNInsertNew_CastleDefenseUnit},
        {"AdsChain", static_cast<Creator>(&C::CreateNInsertNew_AdsChain)},
        {"Character", &C::CreateNInsertNew_Character},
        {"DailyReward", static_cast<Creator>(&C::CreateNInsertNew_DailyReward)},
        {"Goldmine", &C::CreateNInsertNew_Goldmine},
        {"LuckyWheel", static_cast<Creator>(&C::CreateNInsertNew_LuckyWheel)},
        {"MonsterLab", &C::CreateNInsertNew_MonsterLab},
        {"PlayerSkill", &NewGameContent::CreateNInsertNew_PlayerSkill},
        {"TempleSkill", &NewGameContent::CreateNInsertNew_TempleSkill},
        {"Tutorial", &C::CreateNInsertNew_Tutorial},
        {"MonsterWave", &C::CreateNInsertNew_MonsterWave},
        {"WorldMap", &C::CreateNInsertNew_WorldMap},
        {"Appmetrica", &AllDAO::CreateNInsertNew_Appmetrica},
    };
    return creators;
}

engine::Task<void> NewGameCache::CreateNewCache() {
    return CreateNewCache(DbHelper::GetDbConfig());
}

engine::Task<void> NewGameCache::CreateNewCache(DbConfiguration config) {
    Database db = Database::Open(config);
    // Named locals: g++ 12 destroys temporaries inside a co_await operand twice.
    std::function<void()> waitForLock = [config] { WaitForWriteLock(config); };
    engine::Task<void> lockFree = engine::Application::Current().RunOnWorker(waitForLock);
    co_await lockFree;
    // Declared outside the try block so that the handler can still name the step that threw.
    const char* current = "";
    try {
        // Lives inside the try block, so on an exception it is destroyed, uncommitted, before the
        // handler closes the database.
        WriteTransaction transaction(db);
        for (const auto& [table, creator] : Creators()) {
            current = table;
            creator(db);
        }
        // From here on a failure belongs to the commit and not to the last table.
        current = "commit";
        transaction.Commit();
    } catch (const std::exception& e) {
        engine::Log::Error("New game not written ({}): {}", current, e.what());
        db.Close();
        throw;
    }
    db.Close();
}

}  // namespace ramparion::DiskData
