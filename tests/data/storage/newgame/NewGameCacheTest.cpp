/*
 * Checks the write that fills the database for a new player. A fixed list of named creators each
 * adds the starting rows of a table, some with constant values and some with a row per entry of
 * the configuration tables. The work runs as a task that proceeds with the application's frames,
 * so the tests step it to its end before reading rows. It behaves as one write: a second run
 * replaces the earlier rows, and a failing creator leaves the database as it was.
 */
#include "data/storage/newgame/NewGameCache.h"

#include <gtest/gtest.h>

#include <regex>

#include "NewGameFixture.h"
#include "data/storage/DuplicateKeyError.h"
#include "data/storage/dao/AllDAO.h"
#include "data/storage/records/AdsChain.h"
#include "data/storage/records/Appmetrica.h"
#include "data/storage/records/Building.h"
#include "data/storage/records/Castle.h"
#include "data/storage/records/CastleDefenseUnit.h"
#include "data/storage/records/Character.h"
#include "data/storage/records/DailyReward.h"
#include "data/storage/records/GameSetting.h"
#include "data/storage/records/GoldMine.h"
#include "data/storage/records/Inventory.h"
#include "data/storage/records/LuckyWheel.h"
#include "data/storage/records/MonsterColony.h"
#include "data/storage/records/MonsterLab.h"
#include "data/storage/records/MonsterWave.h"
#include "data/storage/records/Player.h"
#include "data/storage/records/PlayerSkill.h"
#include "data/storage/records/StorageBuilding.h"
#include "data/storage/records/TempleSkill.h"
#include "data/storage/records/Tutorial.h"
#include "data/storage/records/WorldMap.h"
#include "engine/core/LogCapture.h"

namespace ramparion::DiskData {
namespace {

class NewGameCacheTest : public test::NewGameFixture {};

// The order is part of the contract, and a new creator must be added here at its place. The names
// are compared as exact text: it is Goldmine here, although the record type is GoldMine.
TEST_F(NewGameCacheTest, CreatorsRunInTheNewGameOrder) {
    std::vector<std::string> names;
    for (const auto& [name, creator] : NewGameCache::Creators()) names.push_back(name);
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "GameSetting", "Player", "Inventory", "Castle", "CastleDefenseUnit", "AdsChain",
                  "Character", "DailyReward", "Goldmine", "LuckyWheel", "MonsterLab", "PlayerSkill",
                  "TempleSkill", "Tutorial", "MonsterWave", "WorldMap", "Appmetrica"}));
}

TEST_F(NewGameCacheTest, EmptyDatabaseGetsANewPlayersRows) {
    CreateNewGame();

    auto players = Rows<Player>();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->Id, 0);
    // The name is optional, so its presence is asserted before it is dereferenced below.
    ASSERT_TRUE(players[0]->Name.has_value());
    // regex_match covers the whole text: Player followed by exactly eight lowercase hex digits,
    // such as Player0a1b2c3d.
    EXPECT_TRUE(std::regex_match(*players[0]->Name, std::regex("Player[0-9a-f]{8}")))
        << *players[0]->Name;
    EXPECT_EQ(players[0]->Level, 1);
    EXPECT_EQ(players[0]->CurrentWave, 1);

    auto settings = Rows<GameSetting>();
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_TRUE(settings[0]->Music);
    EXPECT_TRUE(settings[0]->SoundFx);

    auto inventory = Rows<Inventory>();
    // Resources 0 to 5 each get a row with amount zero, so an empty resource is a stored row and
    // not a missing one.
    ASSERT_EQ(inventory.size(), 6u);
    for (size_t i = 0; i < inventory.size(); ++i) {
        EXPECT_EQ(inventory[i]->ResourceId, static_cast<int32_t>(i));
        EXPECT_EQ(inventory[i]->Amount, 0);
    }

    ASSERT_EQ(Rows<Castle>().size(), 1u);
    EXPECT_EQ(Rows<Castle>()[0]->Level, 1);
    auto archers = Rows<CastleDefenseUnit>();
    ASSERT_EQ(archers.size(), 1u);
    EXPECT_EQ(archers[0]->ArcherPlaces, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(archers[0]->ArcherLevel, 1);

    auto heroes = Rows<Character>();
    // The two starting heroes have fixed ids, places and skills; reading them by index relies on
    // the stored order, 6 before 9.
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0]->Id, 6);
    EXPECT_EQ(heroes[0]->Place, 1);
    EXPECT_EQ(heroes[0]->Skills, (std::vector<int32_t>{30}));
    EXPECT_EQ(heroes[1]->Id, 9);
    EXPECT_EQ(heroes[1]->Place, 2);
    EXPECT_EQ(heroes[1]->Skills, (std::vector<int32_t>{50}));
    for (const auto& hero : heroes) EXPECT_EQ(hero->Type, 1);

    ASSERT_EQ(Rows<GoldMine>().size(), 1u);
    EXPECT_EQ(Rows<GoldMine>()[0]->GoldMineLevel, 1);

    auto wheel = Rows<LuckyWheel>();
    ASSERT_EQ(wheel.size(), 1u);
    EXPECT_EQ(wheel[0]->RemainedQuota, 6);
    // Compared with the loaded table rather than a number, so a change of the configuration does
    // not break the test. The skill, monster and tutorial counts below work the same way.
    EXPECT_EQ(wheel[0]->Slots.size(), tables->LuckyWheelSlotSO.Rows().size());

    auto chain = Rows<AdsChain>();
    ASSERT_EQ(chain.size(), 1u);
    // The countdown starts from the minimum date, not from the time of creation; the daily reward
    // and the world map do the same.
    EXPECT_EQ(chain[0]->TimeStartCountdownUtc, engine::DateTimeOffset::MinValue());
    EXPECT_FALSE(chain[0]->Rows.empty());

    auto daily = Rows<DailyReward>();
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(daily[0]->DateClaimed, engine::DateTimeOffset::MinValue());
    EXPECT_FALSE(daily[0]->Days.empty());

    EXPECT_EQ(Rows<MonsterLab>().size(), tables->MonsterSO.Rows().size());
    EXPECT_EQ(Rows<PlayerSkill>().size(), tables->PlayerSkillSO.Rows().size());
    EXPECT_EQ(Rows<TempleSkill>().size(), tables->TempleSkillSO.Rows().size());
    EXPECT_EQ(Rows<Tutorial>().size(), tables->TutorialSO.Rows().size());

    auto waves = Rows<MonsterWave>();
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0]->Wave, 1);
    EXPECT_FALSE(waves[0]->SpawnUnits.empty());

    auto map = Rows<WorldMap>();
    ASSERT_EQ(map.size(), 1u);
    EXPECT_TRUE(map[0]->ColonyIds.empty());
    EXPECT_EQ(map[0]->TimeFrom, engine::DateTimeOffset::MinValue());

    auto modes = Rows<Appmetrica>();
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0]->GameMode, "wave");
    EXPECT_EQ(modes[1]->GameMode, "worldmap");

    // No creator in the list bears these names, so a new player starts without such rows.
    EXPECT_TRUE(Rows<Building>().empty());
    EXPECT_TRUE(Rows<StorageBuilding>().empty());
    EXPECT_TRUE(Rows<MonsterColony>().empty());
}

TEST_F(NewGameCacheTest, TheWriteWaitsForTheLockWithoutBlockingTheCaller) {
    auto task = NewGameCache::CreateNewCache(files.Config());
    // Nothing is written before the frame that resumes the routine.
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(Rows<Player>().empty());
    RunToEnd(task);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Rows<Player>().size(), 1u);
}

TEST_F(NewGameCacheTest, AllDaoStartsTheSameWrite) {
    // The AllDAO is a temporary that is destroyed at the end of this statement, so the task has to
    // finish without it.
    auto task = AllDAO(files.Config()).CreateNewCache();
    RunToEnd(task);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Rows<Player>().size(), 1u);
}

TEST_F(NewGameCacheTest, ASecondRunReplacesTheNewGameTablesAndKeepsTheOthers) {
    // A building has no creator, so this row stands for the data that a new game must leave alone.
    Seed(std::vector{Make<Building>([](Building& b) {
        b.Id = 3;
        b.Place = 2;
    })});
    CreateNewGame();
    // The name is copied because the rows returned by Rows are destroyed at the end of the
    // statement.
    const std::string firstName = *Rows<Player>()[0]->Name;
    Database::CloseIdleSessions();
    CreateNewGame();

    auto players = Rows<Player>();
    ASSERT_EQ(players.size(), 1u);
    // Each run draws a new name, so a different one shows that the player row was replaced and not
    // just kept.
    EXPECT_NE(*players[0]->Name, firstName);
    // The counts equal those after a single run; rows that were added instead of replaced would
    // double them.
    EXPECT_EQ(Rows<Inventory>().size(), 6u);
    EXPECT_EQ(Rows<Character>().size(), 2u);
    EXPECT_EQ(Rows<Appmetrica>().size(), 2u);
    EXPECT_EQ(Rows<MonsterWave>().size(), 1u);
    auto buildings = Rows<Building>();
    ASSERT_EQ(buildings.size(), 1u);
    EXPECT_EQ(buildings[0]->Id, 3);
}

TEST_F(NewGameCacheTest, ACreatorThatThrowsLeavesNothingWritten) {
    // Two monsters with one id: the monster-lab creator, eleventh of seventeen, hits a
    // duplicate key after the earlier creators have written their rows.
    auto monsters = tables->MonsterSO.Rows();
    // Two monsters are needed to make a pair, and the index below would otherwise be out of range.
    ASSERT_GE(monsters.size(), 2u);
    monsters[1].Id = monsters[0].Id;
    tables->MonsterSO.SetRows(monsters);
    // With a row already stored, the snapshot comparison shows that old data survives the
    // rollback, not only that the new rows are gone.
    Seed(std::vector{Make<Building>([](Building& b) { b.Id = 4; })});
    const std::string before = Snapshot();

    // Capture must begin before the task runs, or the error logged on the way would be missed.
    engine::LogCapture logs;
    auto task = NewGameCache::CreateNewCache(files.Config());
    RunToEnd(task);
    ASSERT_TRUE(task.IsFaulted());
    // The original error type reaches the caller through the task.
    EXPECT_THROW(task.Result(), DuplicateKeyError);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(Rows<Player>().empty());
    // The log has to name the failing creator, since the error type alone does not tell which of
    // the seventeen it was.
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "MonsterLab"));
}

}  // namespace
}  // namespace ramparion::DiskData
