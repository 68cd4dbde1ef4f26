/*
 * Holds one game in two hand-written forms, as row objects and as the JSON they must produce, so
 * that tests can seed a database with one and compare against the other. A change to a row, a
 * field or a default has to be made in both. The older-format text is cut from the current one,
 * and the seeding helper writes the rows to an open database.
 */
#pragma once
// A small complete game in the player database, with fixed ids and dates, and the exact backup
// JSON of its sixteen backed-up tables.
#include <memory>
#include <string>

#include "data/storage/Database.h"
#include "data/storage/backup/DataBackup.h"
#include "engine/core/DateTimeOffset.h"

namespace ramparion::test {

// Left-pads the decimal number with zeros to the 24 characters an id must have: 7 becomes 23 zeros
// and a 7. Decimal digits are also lower-case hex digits, so the id check accepts them. A negative
// number would put a minus sign in the id.
inline std::string FixedId(int n) {
    std::string digits = std::to_string(n);
    return std::string(24 - digits.size(), '0') + digits;
}

// The fields give the clock time at the offset, and extra ticks count 100 ns each.
inline engine::DateTimeOffset At(int y, int mo, int d, int h, int mi, int s, int offsetMinutes,
                                 int64_t extraTicks = 0) {
    return engine::DateTimeOffset(engine::DateTime(y, mo, d, h, mi, s).Ticks() + extraTicks,
                                  engine::TimeSpan::FromMinutes(offsetMinutes));
}

// Builds new objects on each call, so a test may change or store its rows without affecting
// another. Fields not set here keep their defaults, and the JSON pins those too.
inline DiskData::DataBackup GoldenRows() {
    using namespace DiskData;
    DataBackup b;
    auto player = std::make_shared<Player>();
    player->Id = 0;
    player->Name = "Player1a2b3c4d";
    player->Level = 3;
    player->EXP = 25;
    player->CurrentWave = 4;
    player->MaxGoldCollected = 120;
    b.Player = {player};
    auto gold = std::make_shared<Inventory>();
    gold->ResourceId = 2;
    gold->Amount = 300;
    // Stays entirely at its defaults and must appear in the JSON as resource 0 with amount 0,
    // ahead of the gold.
    auto none = std::make_shared<Inventory>();
    b.Inventory = {none, gold};
    auto castle = std::make_shared<Castle>();
    castle->Id = FixedId(1);
    castle->Level = 2;
    b.Castle = {castle};
    auto unit = std::make_shared<CastleDefenseUnit>();
    unit->Id = FixedId(2);
    unit->Level = 1;
    unit->ArcherLevel = 1;
    unit->ArcherPlaces = {1, 2};
    b.CastleDefenseUnit = {unit};
    auto hero = std::make_shared<Character>();
    // A restore compares Id and Type with the character table, so a test that restores these rows
    // needs a matching row 6 there.
    hero->Id = 6;
    hero->Type = 1;
    hero->Place = 1;
    hero->Level = 2;
    hero->Skills = {30};
    b.Character = {hero};
    auto lab = std::make_shared<MonsterLab>();
    lab->MonsterId = 1;
    lab->NumOfKills = 10;
    b.MonsterLab = {lab};
    // Sets nothing but the id, which pins how a default date (0001-01-01T00:00:00+00:00) and an
    // empty list are written.
    auto map = std::make_shared<WorldMap>();
    map->Id = FixedId(3);
    b.WorldMap = {map};
    auto chain = std::make_shared<AdsChain>();
    chain->Id = FixedId(4);
    chain->TimeStartCountdownUtc = At(2024, 5, 1, 10, 20, 30, 7 * 60);
    auto chainRow = std::make_shared<AdsChainRow>();
    chainRow->Id = FixedId(5);
    chainRow->Row = 1;
    chainRow->IsClaimed = true;
    chainRow->MultiFactor = 2;
    chainRow->ResourceId = 1;
    chainRow->ResourceAmount = 50;
    chain->Rows = {chainRow};
    b.AdsChain = {chain};
    auto reward = std::make_shared<DailyReward>();
    reward->Id = FixedId(6);
    reward->StartDate = At(2024, 5, 1, 0, 0, 0, 120);
    // 1'234'500 ticks of 100 ns are 0.12345 s, written as .12345 with the trailing zeros dropped.
    reward->DateClaimed = At(2024, 5, 2, 8, 9, 10, 120, 1'234'500);
    auto day = std::make_shared<DailyRewardDay>();
    day->Id = FixedId(7);
    day->Day = 1;
    auto dayReward = std::make_shared<DailyRewardDayResource>();
    dayReward->Id = FixedId(8);
    dayReward->ResourceId = 2;
    dayReward->ResourceAmount = 100;
    day->Resources = {dayReward};
    reward->Days = {day};
    b.DailyReward = {reward};
    auto wheel = std::make_shared<LuckyWheel>();
    wheel->Id = FixedId(9);
    // A negative offset with a half hour: -210 minutes must come out as -03:30.
    wheel->DateInQuota = At(2024, 5, 1, 0, 0, 0, -210);
    wheel->RemainedQuota = 6;
    auto slot = std::make_shared<LuckyWheelSlot>();
    slot->Slot = 1;
    slot->ResourceId = 3;
    slot->ResourceAmount = 5;
    slot->MultiFactor = 1;
    wheel->Slots = {slot};
    b.LuckyWheel = {wheel};
    auto tutorial = std::make_shared<Tutorial>();
    tutorial->Id = 1;
    auto step = std::make_shared<TutorialStep>();
    step->Id = 11;
    step->IsCompleted = true;
    tutorial->Steps = {step};
    b.Tutorial = {tutorial};
    auto mine = std::make_shared<GoldMine>();
    mine->Id = FixedId(10);
    mine->GoldMineLevel = 1;
    b.GoldMine = {mine};
    auto temple = std::make_shared<TempleSkill>();
    temple->Name = "Temple_GoldBonus";
    b.TempleSkill = {temple};
    auto skill = std::make_shared<PlayerSkill>();
    skill->Name = "\xC3\x96konomie";
    skill->Level = 2;
    b.PlayerSkill = {skill};
    // Building and StorageBuilding were left empty on purpose of the format: the JSON still lists
    // them, as empty arrays.
    return b;
}

// Comparisons are byte for byte, so key order and the absence of spaces matter. The literals join
// into a single string; the PlayerSkill part is an ordinary literal because a raw string would not
// turn the \\x escapes into bytes.
inline const char* GoldenJson() {
    return R"({"Player":[{"Id":0,"Name":"Player1a2b3c4d","Level":3,"EXP":25,"CurrentWave":4,)"
           R"("MaxGoldCollected":120,"PopupRateUsCountShowed":0,"PopupRateUsCountPickedLowStar":0,)"
           R"("PopupRateUsRated":false,"BuyedAdRemove":false,"BuyedStarterPack":false}],)"
           R"("Inventory":[{"ResourceId":0,"Amount":0},{"ResourceId":2,"Amount":300}],)"
           R"("Castle":[{"Id":"000000000000000000000001","Level":2}],)"
           R"("CastleDefenseUnit":[{"Id":"000000000000000000000002","Level":1,"ArcherLevel":1,)"
           R"("ArcherPlaces":[1,2]}],)"
           R"("Character":[{"Id":6,"Type":1,"Place":1,"Level":2,"Skills":[30]}],)"
           R"("MonsterLab":[{"MonsterId":1,"NumOfKills":10,"WeakPoint":0}],)"
           R"("WorldMap":[{"Id":"000000000000000000000003","TimeFrom":"0001-01-01T00:00:00+00:00",)"
           R"("ColonyIds":[]}],)"
           R"("AdsChain":[{"Id":"000000000000000000000004",)"
           R"("TimeStartCountdownUtc":"2024-05-01T10:20:30+07:00","Rows":[{)"
           R"("Id":"000000000000000000000005","Row":1,"IsClaimed":true,"MultiFactor":2,)"
           R"("ResourceId":1,"ResourceAmount":50}]}],)"
           R"("DailyReward":[{"Id":"000000000000000000000006",)"
           R"("StartDate":"2024-05-01T00:00:00+02:00",)"
           R"("DateClaimed":"2024-05-02T08:09:10.12345+02:00","Days":[{)"
           R"("Id":"000000000000000000000007","Day":1,"IsClaimed":false,"Resources":[{)"
           R"("Id":"000000000000000000000008","ResourceId":2,"ResourceAmount":100,)"
           R"("MultiFactor":0}]}]}],)"
           R"("LuckyWheel":[{"Id":"000000000000000000000009",)"
           R"("DateInQuota":"2024-05-01T00:00:00-03:30","RemainedQuota":6,"Slots":[{)"
           R"("Slot":1,"ResourceId":3,"ResourceAmount":5,"MultiFactor":1}]}],)"
           R"("Tutorial":[{"Id":1,"IsCompleted":false,"Steps":[{"Id":11,"IsCompleted":true}]}],)"
           R"("Building":[],)"
           R"("GoldMine":[{"Id":"000000000000000000000010","GoldMineLevel":1}],)"
           R"("TempleSkill":[{"Name":"Temple_GoldBonus","Level":0}],)"
           "\"PlayerSkill\":[{\"Name\":\"\xC3\x96konomie\",\"Level\":2}],"
           R"("StorageBuilding":[]})";
}

// The same backup as written before the purchase flags joined the player's row.
inline std::string OlderGoldenJson() {
    std::string json = GoldenJson();
    // Must match the end of the player object exactly, with the leading comma, so that what
    // remains is valid JSON. If the golden text changes and this is no longer found, erase throws
    // std::out_of_range.
    const std::string flags = R"(,"BuyedAdRemove":false,"BuyedStarterPack":false)";
    json.erase(json.find(flags), flags.size());
    return json;
}

// Adds every row of the backup to `db` in one write.
inline void SeedBackupRows(Database& db, const DiskData::DataBackup& rows) {
    db.Write([&] {
        // The cast lets ForEachList run on a const argument; the function passed to it just reads
        // the lists. Add is handed the shared pointers of `rows` themselves.
        const_cast<DiskData::DataBackup&>(rows).ForEachList([&](const char*, auto& list) {
            for (const auto& row : list) db.Add(row);
        });
    });
}

}  // namespace ramparion::test
