/*
 * Checks the gold that conquered colonies pile up over time, and how conquests and the timer are
 * saved. Gold is not stored as an amount: it is worked out on request from the colony list, the
 * feature table and the time since UtcTimeFrom. A fake clock keeps that time under the tests'
 * control. UnlockColony and ResetUtcTimeFrom change both memory and the stored row, whereas the
 * calculation tests set the fields directly.
 */
#include "state/GD_WorldMap.h"

#include <gtest/gtest.h>

#include <memory>

#include "StateFixture.h"
#include "data/storage/records/WorldMap.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"

namespace ramparion {
namespace {

class GD_WorldMapTest : public test::StateFixture {
  protected:
    void SetUp() override {
        clock = std::make_shared<engine::FakeClock>(
            engine::DateTime(2025, 6, 1, 8, 0, 0, engine::DateTimeKind::Utc));
        engine::Clock::SetCurrent(clock);
        // The rows overlap on purpose: colonies 2 and 3 match a Diamond row, which must be
        // skipped, then the 1.5 gold row, and also the 50 gold row, which must lose because it
        // comes later.
        tables->ColonyFeatureSO.SetRows(
            {Feature(1, 1, "GoldPerSecond", 2, 100), Feature(2, 3, "Diamond", 9, 9),
             Feature(2, 3, "GoldPerSecond", 1.5f, 1000), Feature(2, 9, "GoldPerSecond", 50, 50)});
        auto row = std::make_shared<DiskData::WorldMap>();
        Seed(std::vector{row});
        map().LoadFromDb();
    }
    // The clock is shared by the whole process, so the fake one is taken out before the next test.
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }

    static ColonyFeatureSO::Row Feature(int32_t from, int32_t to, std::string feature, float value,
                                        float capacity) {
        ColonyFeatureSO::Row row;
        row.FromId = from;
        row.ToId = to;
        row.Feature = std::move(feature);
        row.Value = value;
        row.Capacity = capacity;
        return row;
    }
    std::shared_ptr<DiskData::WorldMap> StoredMap() { return Stored<DiskData::WorldMap>().at(0); }
    static GD_WorldMap& map() { return GD_WorldMap::Instance(); }

    std::shared_ptr<engine::FakeClock> clock;
};

TEST_F(GD_WorldMapTest, ColonyGoldFollowsTheFeatureRowsAndTheTimer) {
    struct Case {
        const char* name;
        std::vector<int32_t> colonies;
        double secondsSinceStart;
        int64_t storage, capacity, perSecond;
    };
    // Each colony is capped and rounded down by itself before the sum. After 60 seconds colony 1
    // has 120, capped to 100, and colony 2 has 90. After 10.9 seconds they hold 21.8 and 16.35,
    // which gives 21 + 16 = 37, not the 38 of a rounded sum.
    const std::vector<Case> cases = {
        {"two colonies after a minute", {1, 2}, 60, 100 + 90, 1100, 2 + 1},
        {"short of the capacity", {1, 2}, 10.9, 21 + 16, 1100, 3},
        {"nothing conquered", {}, 60, 0, 0, 0},
        {"first matching gold row wins", {3}, 1000, 1000, 1000, 1},
        {"a colony without a gold row", {12, 1}, 60, 100, 100, 2},
        {"clock set back before the start", {1, 2}, -30, 0, 1100, 3},
    };
    for (const auto& c : cases) {
        map().ColonyIds = c.colonies;
        // A negative number of seconds puts the start in the future; the storage must then be 0,
        // not negative.
        map().UtcTimeFrom = clock->UtcNowOffset().AddSeconds(-c.secondsSinceStart);
        EXPECT_EQ(map().GetGoldStorage(), c.storage) << c.name;
        EXPECT_EQ(map().GetGoldCapacity(), c.capacity) << c.name;
        EXPECT_EQ(map().GetGoldPerSecond(), c.perSecond) << c.name;
    }
}

TEST_F(GD_WorldMapTest, NoGoldIsStoredWhileTheTimerIsUnset) {
    map().ColonyIds = {1, 2};
    // The minimum value marks an unset timer. Taken as a real start time, it would fill every
    // colony to its capacity.
    map().UtcTimeFrom = engine::DateTimeOffset::MinValue();
    EXPECT_EQ(map().GetGoldStorage(), 0);
    EXPECT_EQ(map().GetGoldCapacity(), 1100);
}

TEST_F(GD_WorldMapTest, OnlyTheFirstConquestStartsTheTimerAndEachColonyIsKeptOnce) {
    EXPECT_FALSE(map().HasTimer());
    map().UnlockColony(4);
    const auto started = clock->UtcNowOffset();
    EXPECT_EQ(map().UtcTimeFrom, started);

    clock->Advance(engine::TimeSpan::FromMinutes(5));
    // Unlocking 4 again adds no second entry, and neither this nor the new colony 2 moves the
    // start time, so gold already piled up is kept.
    map().UnlockColony(4);
    map().UnlockColony(2);
    EXPECT_EQ(map().ColonyIds, (std::vector<int32_t>{4, 2}));
    EXPECT_EQ(map().UtcTimeFrom, started);
    EXPECT_EQ(StoredMap()->ColonyIds, (std::vector<int32_t>{4, 2}));
    EXPECT_EQ(StoredMap()->TimeFrom, started);
}

TEST_F(GD_WorldMapTest, ResetRestartsTheTimerInMemoryAndOnDisk) {
    map().UnlockColony(1);
    clock->Advance(engine::TimeSpan::FromSeconds(30));
    // 30 seconds at 2 per second, still below the capacity of 100.
    EXPECT_EQ(map().GetGoldStorage(), 60);
    map().ResetUtcTimeFrom();
    EXPECT_EQ(map().GetGoldStorage(), 0);
    EXPECT_EQ(StoredMap()->TimeFrom, clock->UtcNowOffset());

    // Emptied in memory only, so the colony seen after the load must come from the stored row.
    map().ColonyIds.clear();
    map().LoadFromDb();
    EXPECT_EQ(map().ColonyIds, (std::vector<int32_t>{1}));
    EXPECT_EQ(map().UtcTimeFrom, clock->UtcNowOffset());
}

TEST_F(GD_WorldMapTest, AMissingWorldMapLoadsEmpty) {
    map().UnlockColony(1);
    Database db = Db();
    db.Write([&] { db.RemoveAll<DiskData::WorldMap>(); });
    // The load must also clear what the earlier unlock left in memory, not just skip the missing
    // row.
    map().LoadFromDb();
    EXPECT_TRUE(map().ColonyIds.empty());
    EXPECT_FALSE(map().HasTimer());
}

}  // namespace
}  // namespace ramparion
