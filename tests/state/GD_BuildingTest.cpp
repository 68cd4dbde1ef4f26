/*
 * Covers the town: which places open at which player level, when the gold mine and the storage
 * appear, and how gold builds up while the player is away. The buildings take their slots from the
 * unlock table, and the storage gets its offline gold from the mine's rate, so the mine is loaded
 * before the storage. Tests change the player's level or the fake clock, load again, and compare
 * memory with the stored rows. Levels beyond a table's last band are lowered on load and written
 * back.
 */
#include "state/GD_Building.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "StateFixture.h"
#include "data/storage/records/Building.h"
#include "data/storage/records/GoldMine.h"
#include "data/storage/records/StorageBuilding.h"
#include "engine/platform/FakeClock.h"
#include "state/GD_GoldMine.h"
#include "state/GD_Player.h"
#include "state/GD_StorageBuilding.h"

namespace ramparion {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// The town tables and a new game's gold-mine row, on a fake clock.
class TownFixture : public test::StateFixture {
  protected:
    // Place 1000 opens at player level 3 and takes the mine, and 1001 opens at level 5 and takes
    // the storage. The 0 beside 1001 is no place and never shows up among the unlocked ones. A
    // mine row is seeded, but no storage row.
    void SetUp() override {
        tables->TownUnlockPlaceSO.SetRows(
            {Town(1, {1}), Town(3, {1000, 2}), Town(5, {1001, 0}), Town(8, {3})});
        tables->GoldMineLevelUpSO.SetRows({GoldBand<GoldMineLevelUpSO>(1, 9, "100*level")});
        GoldMineCollectSO::Row collect;
        collect.MinLevel = 1;
        collect.MaxLevel = 9;
        collect.Value = "2+level";
        tables->GoldMineCollectSO.SetRows({collect});
        tables->StorageLevelUpSO.SetRows({GoldBand<StorageLevelUpSO>(1, 5, "500*level")});
        StorageMaxCapSO::Row cap;
        cap.MinLevel = 1;
        cap.MaxLevel = 5;
        cap.MaxCap = "1000*level";
        tables->StorageMaxCapSO.SetRows({cap});
        auto mine = std::make_shared<DiskData::GoldMine>();
        mine->GoldMineLevel = 1;
        Seed<DiskData::GoldMine>({mine});
        engine::Clock::SetCurrent(clock);
    }
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }

    static TownUnlockPlaceSO::Row Town(int32_t level, std::vector<int32_t> places) {
        TownUnlockPlaceSO::Row row;
        row.PlayerLevel = level;
        row.TownPlaces = std::move(places);
        return row;
    }
    // Works for both level-up tables because their rows share the members MinLevel, MaxLevel and
    // Gold.
    template <class Table>
    static typename Table::Row GoldBand(int32_t min, int32_t max, std::string gold) {
        typename Table::Row row;
        row.MinLevel = min;
        row.MaxLevel = max;
        row.Gold = std::move(gold);
        return row;
    }
    // The start-up order of the town: mine, storage, then the buildings.
    void LoadTown(int32_t playerLevel) {
        // The level is set in memory first, since the town's load decides by it what is unlocked.
        // Calling this again within a test acts as a later start on the same database.
        GD_Player::Instance().Level = playerLevel;
        mine().LoadFromDb();
        storage().LoadFromDb();
        town().LoadFromDb();
    }
    static GD_Building& town() { return GD_Building::Instance(); }
    static GD_GoldMine& mine() { return GD_GoldMine::Instance(); }
    static GD_StorageBuilding& storage() { return GD_StorageBuilding::Instance(); }

    std::shared_ptr<engine::FakeClock> clock =
        std::make_shared<engine::FakeClock>(DateTime(2025, 3, 1, 12, 0, 0, DateTimeKind::Utc));
};

TEST_F(TownFixture, GoldMineAndStorageAppearAtTheirPlayerLevelAndAreWritten) {
    LoadTown(2);
    EXPECT_TRUE(town().Buildings.empty());
    EXPECT_EQ(town().TownPlacesUnlocked, (std::vector<int32_t>{1}));

    LoadTown(4);
    EXPECT_EQ(town().Buildings, (std::vector<GameData::Building>{{1, 1000}}));
    EXPECT_TRUE(town().HaveBuildingExist(GD_Building::kGoldMineId));
    EXPECT_FALSE(town().HaveBuildingExist(GD_Building::kStorageId));
    EXPECT_EQ(mine().GoldMineLevel, 1);
    // Capacity level 0 means the storage is not built yet, and no row is stored for it.
    EXPECT_EQ(storage().CapacityLevel(), 0);
    EXPECT_TRUE(Stored<DiskData::StorageBuilding>().empty());

    // A later start that reaches the storage's level adds it at its slot.
    LoadTown(6);
    EXPECT_EQ(town().Buildings, (std::vector<GameData::Building>{{1, 1000}, {5, 1001}}));
    // Reaching the storage's level creates it at capacity level 1 with no gold, and the checks
    // below expect its row in the database too.
    EXPECT_EQ(storage().CapacityLevel(), 1);
    EXPECT_EQ(storage().GoldInStorage(), 0);
    EXPECT_EQ(town().TownPlacesUnlocked, (std::vector<int32_t>{1, 1000, 2, 1001}));
    const auto stored = Stored<DiskData::Building>();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1]->Id, 5);
    EXPECT_EQ(stored[1]->Place, 1001);
    ASSERT_EQ(Stored<DiskData::StorageBuilding>().size(), 1u);
    EXPECT_EQ(Stored<DiskData::StorageBuilding>()[0]->CapacityLevel, 1);

    // Reloading adds nothing twice.
    LoadTown(6);
    EXPECT_EQ(Stored<DiskData::Building>().size(), 2u);
}

TEST_F(TownFixture, TownPlacesOpenWithThePlayerLevel) {
    LoadTown(4);
    GD_Player::Instance().Level = 9;
    // Level 4 had already opened 1, 1000 and 2, so level 9 adds only 1001 and 3. The call records
    // what it returns, which is why the second one is empty.
    EXPECT_EQ(town().CalculatePlacesUnlock(), (std::vector<int32_t>{1001, 3}));
    EXPECT_TRUE(town().CalculatePlacesUnlock().empty());

    // Place 0 means the building is owned but stands nowhere, so it does not count as existing
    // until SetBuilding gives it a place.
    town().AddBuilding(7, 0);
    EXPECT_FALSE(town().HaveBuildingExist(7));
    town().SetBuilding(7, 2);
    EXPECT_TRUE(town().HaveBuildingExist(7));
    EXPECT_EQ(Stored<DiskData::Building>().back()->Place, 2);
    // Building 8 was never added, and SetBuilding must not create it.
    EXPECT_THROW(town().SetBuilding(8, 1), std::out_of_range);
}

TEST_F(TownFixture, ATownTableWithoutTheStorageSlotFailsTheLoad) {
    // Level 9 is high enough for the storage, but no row lists place 1001, so the load has no slot
    // to give it.
    tables->TownUnlockPlaceSO.SetRows({Town(1, {1}), Town(3, {1000})});
    GD_Player::Instance().Level = 9;
    EXPECT_THROW(town().LoadFromDb(), std::runtime_error);
}

TEST_F(TownFixture, GoldMineLevelsAndLevelPastTheTableIsLowered) {
    LoadTown(4);
    // At level 1 the formula "2+level" gives 3 a second, so 180 a minute, and "100*level" gives a
    // price of 100.
    EXPECT_EQ(mine().GetGoldPerSecond(), 3);
    EXPECT_EQ(mine().GetGoldPerMinute(), 180);
    EXPECT_EQ(mine().GetGoldNeedForGoldMineLevelUp(), 100);
    mine().IncreaseLevel();
    EXPECT_EQ(Stored<DiskData::GoldMine>()[0]->GoldMineLevel, 2);

    {
        Database db = Db();
        // The mine's bands end at 9, so 15 stands for a save that the tables no longer cover.
        db.Write([&] { db.All<DiskData::GoldMine>()[0]->GoldMineLevel = 15; });
    }
    mine().LoadFromDb();
    EXPECT_EQ(mine().GoldMineLevel, 9);
    EXPECT_TRUE(mine().IsMaxLevel());
    EXPECT_EQ(Stored<DiskData::GoldMine>()[0]->GoldMineLevel, 9);
}

// Storage built (1000 gold a level) with some gold saved at a known time.
class StorageFixture : public TownFixture {
  protected:
    // The caller chooses the save time, because the gold earned while away is counted from it.
    void SaveGoldAt(int64_t gold, DateTime when, int32_t level = 1) {
        auto row = std::make_shared<DiskData::StorageBuilding>();
        row->CapacityLevel = level;
        row->GoldAmount = gold;
        row->TimeSaveResourceUTC = engine::DateTimeOffset::FromUtc(when);
        Seed<DiskData::StorageBuilding>({row});
    }
    const DateTime saved = DateTime(2025, 3, 1, 12, 0, 0, DateTimeKind::Utc);
};

TEST_F(StorageFixture, OfflineGoldCountsWholeMinutesAndIsCapped) {
    struct Case {
        const char* name;
        int64_t gold;
        TimeSpan away;
        int64_t expected;
    };
    // A level 1 mine earns 180 a minute. 659 seconds hold 10 whole minutes, so 1800 gold. 1500
    // plus 1800 would be 3300 and stops at 2000. Time running backwards must neither add nor take
    // gold.
    const Case cases[] = {
        {"10 min 59 s at 3 gold/s", 0, TimeSpan::FromSeconds(659), 1800},
        {"under a minute", 40, TimeSpan::FromSeconds(59), 40},
        {"capped at the capacity", 1500, TimeSpan::FromMinutes(10), 2000},
        {"clock set back", 300, TimeSpan::FromMinutes(-30), 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Clears the row of the case before, so that each load sees only its own.
            Database db = Db();
            db.Write([&] { db.RemoveAll<DiskData::StorageBuilding>(); });
        }
        // Capacity level 2 holds 2000, which leaves room for the 1800 of the first case.
        SaveGoldAt(c.gold, saved, 2);
        clock->Set(saved + c.away);
        // The mine goes first, as the storage needs its rate to work out the offline gold.
        mine().LoadFromDb();
        storage().LoadFromDb();
        EXPECT_EQ(storage().GoldInStorage(), c.expected);
        // The load itself stores nothing.
        EXPECT_EQ(Stored<DiskData::StorageBuilding>()[0]->GoldAmount, c.gold);
    }
}

TEST_F(StorageFixture, GoldIsCappedSavedAndCollected) {
    SaveGoldAt(900, saved);
    storage().LoadFromDb();
    // 900 plus 250 would be 1150, and the storage holds 1000 at level 1.
    storage().IncreaseGoldStorage(250);
    EXPECT_EQ(storage().GoldInStorage(), 1000);
    clock->Advance(TimeSpan::FromMinutes(5));
    // Saving stamps the present time along with the amount, so the next load counts offline gold
    // from here.
    storage().SaveResourceStorage();
    auto row = Stored<DiskData::StorageBuilding>()[0];
    EXPECT_EQ(row->GoldAmount, 1000);
    EXPECT_EQ(row->TimeSaveResourceUTC.UtcDateTime(), clock->UtcNow());

    storage().IncreaseCapacityLevel();
    EXPECT_EQ(storage().GetMaxCapacityGold(), 2000);
    EXPECT_EQ(storage().GetGoldNeedForCapacityLevelUp(), 1000);
    // Collecting empties memory and the stored row alike, but leaves the capacity level at 2.
    storage().CollectResourceStorage();
    EXPECT_EQ(storage().GoldInStorage(), 0);
    row = Stored<DiskData::StorageBuilding>()[0];
    EXPECT_EQ(row->GoldAmount, 0);
    EXPECT_EQ(row->CapacityLevel, 2);
}

TEST_F(StorageFixture, ALevelPastTheTableIsLoweredAndSaved) {
    // The storage bands end at 5, so level 8 comes down to 5, which then counts as the highest.
    SaveGoldAt(0, saved, 8);
    storage().LoadFromDb();
    EXPECT_EQ(storage().CapacityLevel(), 5);
    EXPECT_TRUE(storage().IsMaxLevel());
    EXPECT_EQ(Stored<DiskData::StorageBuilding>()[0]->CapacityLevel, 5);
}

}  // namespace
}  // namespace ramparion
