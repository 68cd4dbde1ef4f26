/*
 * Checks the gold mine's one-second tick against the storage it feeds, by stepping the app and
 * reading the stored gold. Place builds both objects and records the amount each storage event
 * carries, which lets a test tell a payment of 0 from no payment. The rate follows the level in
 * GD_GoldMine, while a tick also depends on the capacity table.
 */
#include "screens/town/GoldMine.h"

#include <gtest/gtest.h>

#include <vector>

#include "TownFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"
#include "screens/town/StorageBuilding.h"

namespace ramparion {
namespace {

using Gameplay::Building::GoldMine;
using Gameplay::Building::StorageBuilding;

class GoldMineAtWork : public test::TownFixture {
  protected:
    void Place(bool link = true) {
        auto* store =
            TownPrefabs::BuildStorage(nullptr, "Storage")->GetComponent<StorageBuilding>();
        store->OnResourceChanged.Add(
            [this](Define::Resource, int64_t amount) { amounts.push_back(amount); });
        auto* gold = TownPrefabs::BuildGoldMine(nullptr, "Gold Mine")->GetComponent<GoldMine>();
        if (link) gold->SetStorageBuilding(store);
        storage = store;
        mine = gold;
        app.Step();
    }

    engine::Ref<StorageBuilding> storage;
    engine::Ref<GoldMine> mine;
    std::vector<int64_t> amounts;
};

TEST_F(GoldMineAtWork, PaysItsGoldPerSecondOnEveryRealSecondWhateverTheBattleSpeed) {
    Place();
    // At threefold speed a tick on game time would already have paid within the first 59 frames,
    // and at speed 0 it would stop.
    app.time().SetTimeScale(3);
    app.StepSeconds(1.0 - 1.0 / 60.0);
    EXPECT_EQ(StoredGold(), 0);
    app.Step();
    EXPECT_EQ(StoredGold(), kGoldPerSecond);

    app.time().SetTimeScale(0);
    app.StepSeconds(4);
    EXPECT_EQ(StoredGold(), 5 * kGoldPerSecond);
}

TEST_F(GoldMineAtWork, ReadsTheRateOnEveryTickSoALevelUpCountsFromTheNext) {
    Place();
    app.StepSeconds(2);
    // Level 1 pays 3 and level 2 pays 4, so 3 + 3 + 4 + 4 makes 14; the tick at level 0 still
    // sends an event, with 0.
    GD_GoldMine::Instance().GoldMineLevel = 2;
    app.StepSeconds(2);
    GD_GoldMine::Instance().GoldMineLevel = 0;  // in no band: nothing is made
    app.StepSeconds(1);
    EXPECT_EQ(amounts, (std::vector<int64_t>{3, 3, 4, 4, 0}));
    EXPECT_EQ(StoredGold(), 14);
}

TEST_F(GoldMineAtWork, HandsNothingOverWithoutAStorage) {
    Place(false);
    app.StepSeconds(3);
    EXPECT_EQ(StoredGold(), 0);
    EXPECT_TRUE(amounts.empty());

    mine->SetStorageBuilding(storage.get());
    // Exactly one payment: the three seconds without a storage are not made up for.
    app.StepSeconds(1);
    EXPECT_EQ(StoredGold(), kGoldPerSecond);

    engine::Destroy(storage->gameObject());
    app.StepSeconds(2);
    EXPECT_FALSE(mine->storageBuilding);
    EXPECT_EQ(StoredGold(), kGoldPerSecond);
}

TEST_F(GoldMineAtWork, KeepsTickingPastABrokenCapacityTableAndReportsItOnce) {
    Place();
    // Held as a copy, because the table is emptied next and gets these rows back later.
    const auto capacity = tables->StorageMaxCapSO.Rows();
    tables->StorageMaxCapSO.SetRows({});
    engine::LogCapture log;
    app.StepSeconds(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Gold mine tick failed"));

    tables->StorageMaxCapSO.SetRows(capacity);
    app.StepSeconds(1);
    EXPECT_EQ(StoredGold(), kGoldPerSecond);
}

TEST_F(GoldMineAtWork, DoesNotTickInTheBackgroundAndPaysOneTickOnReturn) {
    Place();
    app.StepSeconds(2.5);
    app.PostPause(true);
    app.StepSeconds(5);  // frames stepped while away do not count as real seconds
    EXPECT_EQ(StoredGold(), 2 * kGoldPerSecond);

    // Twenty real seconds go by before the return, yet the first frame back pays a single tick: 3
    // gold, not 60.
    wallStart = wallStart + engine::TimeSpan::FromSeconds(20);
    app.PostPause(false);
    app.Step();
    EXPECT_EQ(StoredGold(), 3 * kGoldPerSecond);
    app.StepSeconds(1);
    EXPECT_EQ(StoredGold(), 4 * kGoldPerSecond);
}

}  // namespace
}  // namespace ramparion
