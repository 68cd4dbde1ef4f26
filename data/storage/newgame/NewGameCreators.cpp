/*
 * Fills the tables of a new game with their starting rows. A creator first removes what its tables
 * hold, so running it again starts over instead of adding duplicates. None of them commits; the
 * caller supplies the transaction, and with it the guarantee that removal and refill are stored
 * together. Content comes from constants here, from the configuration tables, or from
 * NewGameRewards, whose results pass through a second overload that also accepts rows chosen by
 * the caller.
 */
#include "data/storage/newgame/NewGameCreators.h"

#include <memory>

#include "battle/waves/WaveGenerator.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/config/Define/CharacterType.h"
#include "data/config/Define/Resource.h"
#include "data/storage/newgame/NewGameRewards.h"
#include "data/storage/records/AdsChain.h"
#include "data/storage/records/AdsChainRow.h"
#include "data/storage/records/Castle.h"
#include "data/storage/records/CastleDefenseUnit.h"
#include "data/storage/records/Character.h"
#include "data/storage/records/DailyReward.h"
#include "data/storage/records/DailyRewardDay.h"
#include "data/storage/records/DailyRewardDayResource.h"
#include "data/storage/records/GoldMine.h"
#include "data/storage/records/Inventory.h"
#include "data/storage/records/LuckyWheel.h"
#include "data/storage/records/LuckyWheelSlot.h"
#include "data/storage/records/MonsterLab.h"
#include "data/storage/records/MonsterWave.h"
#include "data/storage/records/MonsterWaveSpawnUnit.h"
#include "data/storage/records/Player.h"
#include "data/storage/records/Tutorial.h"
#include "data/storage/records/TutorialStep.h"
#include "data/storage/records/WorldMap.h"
#include "engine/platform/Clock.h"

namespace ramparion::DiskData {
namespace {

// Adds a level 1 hero whose skill list holds just the given skill. It does not clear the table, so
// the caller does that once before the first hero.
void AddHero(Database& db, int32_t id, int32_t place, int32_t skill) {
    auto hero = std::make_shared<Character>();
    hero->Id = id;
    hero->Type = static_cast<int32_t>(Define::CharacterType::Hero);
    hero->Level = 1;
    hero->Place = place;
    hero->Skills = {skill};
    db.Add(hero);
}

}  // namespace

void NewGameCreators::CreateNInsertNew_Inventory(Database& db) {
    db.RemoveAll<Inventory>();
    // Walks the enum itself, so a resource added there gets its row at zero in new games without a
    // change here.
    for (const auto& member : EnumInfo<Define::Resource>::Members) {
        auto row = std::make_shared<Inventory>();
        row->ResourceId = static_cast<int32_t>(member.value);
        row->Amount = 0;
        db.Add(row);
    }
}

void NewGameCreators::CreateNInsertNew_Castle(Database& db) {
    db.RemoveAll<Castle>();
    auto castle = std::make_shared<Castle>();
    castle->Level = 1;
    db.Add(castle);
}

void NewGameCreators::CreateNInsertNew_CastleDefenseUnit(Database& db) {
    db.RemoveAll<CastleDefenseUnit>();
    auto unit = std::make_shared<CastleDefenseUnit>();
    unit->Level = 1;
    unit->ArcherLevel = 1;
    // Two archer places are there from the start, both covered by the single ArcherLevel above.
    unit->ArcherPlaces = {1, 2};
    db.Add(unit);
}

void NewGameCreators::CreateNInsertNew_AdsChain(Database& db) {
    const auto player = db.First<Player>();
    // The rewards depend on the player's level; without a player row level 1 is assumed. In a new
    // game the Player creator has already run in the same transaction.
    const int32_t level = player ? player->Level : 1;
    CreateNInsertNew_AdsChain(
        db, NewGameRewards::AdsChainRows(DatabaseConfigManager::Instance(), level));
}

void NewGameCreators::CreateNInsertNew_AdsChain(Database& db,
                                                const std::vector<GameData::AdsChainRow>& rows) {
    // The rows have a table of their own, so both tables are cleared, rows before the chain that
    // holds them.
    db.RemoveAll<AdsChainRow>();
    db.RemoveAll<AdsChain>();
    auto chain = std::make_shared<AdsChain>();
    // An unset start: the countdown is already at zero and waits for the last claim.
    chain->TimeStartCountdownUtc = engine::DateTimeOffset::MinValue();
    for (const auto& source : rows) {
        auto row = std::make_shared<AdsChainRow>();
        row->IsClaimed = source.IsClaimed;
        row->MultiFactor = source.MultiFactor;
        row->Row = source.Row;
        // The nested resource of the configuration row is flattened into an id and an amount on
        // the stored row.
        row->ResourceId = source.Resource.ResourceId;
        row->ResourceAmount = source.Resource.Amount;
        chain->Rows.push_back(row);
    }
    // Only the chain is passed to Add; its rows go along in the list, in the order they were
    // given. An empty list still leaves a chain, just without rows.
    db.Add(chain);
}

void NewGameCreators::CreateNInsertNew_Character(Database& db) {
    db.RemoveAll<Character>();
    // The arguments are id, place and skill: hero 6 stands on place 1 with skill 30, hero 9 on
    // place 2 with skill 50.
    AddHero(db, 6, 1, 30);
    AddHero(db, 9, 2, 50);
}

void NewGameCreators::CreateNInsertNew_DailyReward(Database& db) {
    CreateNInsertNew_DailyReward(
        db, NewGameRewards::DailyRewardDays(DatabaseConfigManager::Instance()));
}

void NewGameCreators::CreateNInsertNew_DailyReward(
    Database& db, const std::vector<GameData::DailyRewardDay>& days) {
    // Three levels are cleared from the inside out: resources, then days, then the reward.
    db.RemoveAll<DailyRewardDayResource>();
    db.RemoveAll<DailyRewardDay>();
    db.RemoveAll<DailyReward>();
    auto reward = std::make_shared<DailyReward>();
    reward->StartDate = engine::Clock::Current().Today();
    // The minimum date stands for no claim so far, while StartDate above is a real day from the
    // game's clock.
    reward->DateClaimed = engine::DateTimeOffset::MinValue();
    for (const auto& source : days) {
        auto day = std::make_shared<DailyRewardDay>();
        day->Day = source.Day;
        day->IsClaimed = source.IsClaimed;
        // A day can carry several resources, each with its own factor, so they become child rows
        // and not columns of the day.
        for (const auto& item : source.ResourceWithMultiFactors) {
            auto resource = std::make_shared<DailyRewardDayResource>();
            resource->MultiFactor = item.MultiFactor;
            resource->ResourceAmount = item.Resource.Amount;
            resource->ResourceId = item.Resource.ResourceId;
            day->Resources.push_back(resource);
        }
        // The day joins the reward only once its resources are complete, and the whole tree is
        // handed over by the one Add at the end.
        reward->Days.push_back(day);
    }
    db.Add(reward);
}

void NewGameCreators::CreateNInsertNew_Goldmine(Database& db) {
    db.RemoveAll<GoldMine>();
    auto mine = std::make_shared<GoldMine>();
    mine->GoldMineLevel = 1;
    db.Add(mine);
}

void NewGameCreators::CreateNInsertNew_LuckyWheel(Database& db) {
    CreateNInsertNew_LuckyWheel(db,
                                NewGameRewards::LuckyWheelSlots(DatabaseConfigManager::Instance()));
}

void NewGameCreators::CreateNInsertNew_LuckyWheel(
    Database& db, const std::vector<GameData::LuckyWheelSlot>& slots) {
    db.RemoveAll<LuckyWheelSlot>();
    db.RemoveAll<LuckyWheel>();
    auto wheel = std::make_shared<LuckyWheel>();
    // The quota and the day it belongs to are set together, so the wheel starts with a full quota
    // for today.
    wheel->DateInQuota = engine::Clock::Current().Today();
    wheel->RemainedQuota = NEW_LUCKY_WHEEL_QUOTA;
    // Slot numbers are copied from the source and not counted here, so the caller decides the
    // numbering.
    for (const auto& source : slots) {
        auto slot = std::make_shared<LuckyWheelSlot>();
        slot->Slot = source.Slot;
        slot->ResourceId = source.Resource.ResourceId;
        slot->ResourceAmount = source.Resource.Amount;
        slot->MultiFactor = source.MultiFactor;
        wheel->Slots.push_back(slot);
    }
    db.Add(wheel);
}

void NewGameCreators::CreateNInsertNew_MonsterLab(Database& db) {
    db.RemoveAll<MonsterLab>();
    // One row for each configured monster, with kills and weak point at zero; an empty
    // configuration table leaves this one empty too.
    for (const auto& monster : DatabaseConfigManager::Instance().MonsterSO.Rows()) {
        auto row = std::make_shared<MonsterLab>();
        row->MonsterId = monster.Id;
        row->NumOfKills = 0;
        row->WeakPoint = 0;
        db.Add(row);
    }
}

void NewGameCreators::CreateNInsertNew_Tutorial(Database& db) {
    // Steps are cleared along with tutorials, so no progress of an earlier game remains under a
    // reused id.
    db.RemoveAll<TutorialStep>();
    db.RemoveAll<Tutorial>();
    const auto& tables = DatabaseConfigManager::Instance();
    for (const auto& source : tables.TutorialSO.Rows()) {
        auto tutorial = std::make_shared<Tutorial>();
        tutorial->Id = source.Id;
        tutorial->IsCompleted = false;
        // The steps form one flat list for all tutorials, so it is scanned in full for each of
        // them: 3 tutorials and 10 steps make 30 comparisons. Steps keep their table order, and
        // one whose TutorialId matches no tutorial is not stored.
        for (const auto& stepRow : tables.TutorialStepSO.Rows()) {
            if (stepRow.TutorialId != source.Id) continue;
            auto step = std::make_shared<TutorialStep>();
            step->Id = stepRow.Id;
            step->IsCompleted = false;
            tutorial->Steps.push_back(step);
        }
        db.Add(tutorial);
    }
}

void NewGameCreators::CreateNInsertNew_MonsterWave(Database& db) {
    db.RemoveAll<MonsterWaveSpawnUnit>();
    db.RemoveAll<MonsterWave>();
    // Only the first wave is generated and stored for a new game; the constant feeds both the row
    // and the generator, so the two cannot disagree.
    constexpr int32_t kFirstWave = 1;
    auto wave = std::make_shared<MonsterWave>();
    wave->Wave = kFirstWave;
    for (const MonsterForSpawn& monster : WaveGenerator().GenerateWave(kFirstWave)) {
        auto unit = std::make_shared<MonsterWaveSpawnUnit>();
        unit->MonsterId = monster.MonsterId;
        // Level and offset time are stored as generated, so the saved wave keeps the generator's
        // result and need not be generated again to be read.
        unit->Level = monster.Level;
        unit->OffsetTime = monster.OffsetTime;
        wave->SpawnUnits.push_back(unit);
    }
    db.Add(wave);
}

void NewGameCreators::CreateNInsertNew_WorldMap(Database& db) {
    db.RemoveAll<WorldMap>();
    auto map = std::make_shared<WorldMap>();
    // No colony is listed yet, so the timer's start is left at the minimum date until
    // WorldMapDAO's SetResourceUtcTimeFrom writes a real one. The row itself has to exist, because
    // that DAO changes it and never adds it.
    map->TimeFrom = engine::DateTimeOffset::MinValue();
    db.Add(map);
}

}  // namespace ramparion::DiskData
