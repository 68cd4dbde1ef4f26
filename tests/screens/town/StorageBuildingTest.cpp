/*
 * Runs a storage, with or without its mine, through simulated frames and checks what it holds,
 * saves and reports. Place builds the objects and takes the start time, then the tests move the
 * clock with Step, StepSeconds or SendAway. StoredGold gives the amount held now, Saved the last
 * written record, and received the amounts reported. The three can differ: the record lags behind
 * until the next save, and a full storage still reports what the mine offers.
 */
#include "screens/town/StorageBuilding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TownFixture.h"
#include "data/storage/records/StorageBuilding.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"
#include "screens/town/GoldMine.h"

namespace ramparion {
namespace {

using engine::TimeSpan;
using Gameplay::Building::GoldMine;
using Gameplay::Building::StorageBuilding;
using Received = std::vector<std::pair<Define::Resource, int64_t>>;

// A linked mine and storage built in the same frame and started by the first step, with every
// amount the storage reports recorded.
class StorageAtWork : public test::TownFixture {
  protected:
    void Place(bool withMine = true) {
        auto* store =
            TownPrefabs::BuildStorage(nullptr, "Storage")->GetComponent<StorageBuilding>();
        // Added before the first step, so that no report from the storage's start onwards is
        // missed.
        store->OnResourceChanged.Add([this](Define::Resource resource, int64_t amount) {
            received.emplace_back(resource, amount);
        });
        storage = store;
        if (withMine) {
            auto* mine = TownPrefabs::BuildGoldMine(nullptr, "Gold Mine")->GetComponent<GoldMine>();
            mine->SetStorageBuilding(store);
            this->mine = mine;
        }
        // Both components start in this step. The start time is read after it, because the 30 s
        // save rounds are measured from here.
        app.Step();
        startedAt = clock->UtcNow();
    }
    // Reads the first record, so one must exist: the test that removes it adds a new one before
    // calling this.
    std::shared_ptr<DiskData::StorageBuilding> Saved() {
        return Stored<DiskData::StorageBuilding>().at(0);
    }
    TimeSpan SavedAfterStart() { return Saved()->TimeSaveResourceUTC.UtcDateTime() - startedAt; }

    engine::Ref<StorageBuilding> storage;
    engine::Ref<GoldMine> mine;
    engine::DateTime startedAt;
    Received received;
};

struct CapacityCase {
    const char* capacity;
    int64_t afterSixtyFive;
    int64_t savedAtThirty;
    int64_t savedAtSixty;
};

// GoogleTest finds this overload through the parameter's namespace and prints the formula instead
// of the raw bytes of the struct.
void PrintTo(const CapacityCase& c, std::ostream* os) {
    *os << c.capacity;
}

class StorageCapacity : public StorageAtWork, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(StorageCapacity, HoldsTheMinesGoldUpToItsCapacityAndSavesEveryThirtySeconds) {
    const auto& c = GetParam();
    SetCapacity(c.capacity);
    Place();

    // One frame short of 30 s, so the single step that follows is the one that completes the
    // round. This pins the save to its exact frame.
    app.StepSeconds(30.0 - 1.0 / 60.0);
    EXPECT_EQ(Saved()->GoldAmount, 0) << "no save before 30 s";

    app.Step();
    EXPECT_EQ(SavedAfterStart(), TimeSpan::FromSeconds(30));
    EXPECT_EQ(Saved()->GoldAmount, c.savedAtThirty);

    // Ends 65 s after the start, five ticks past the second save, so the amount held and the
    // amount saved differ while there is still room.
    app.StepSeconds(35);
    EXPECT_EQ(StoredGold(), c.afterSixtyFive);
    EXPECT_EQ(SavedAfterStart(), TimeSpan::FromSeconds(60));
    EXPECT_EQ(Saved()->GoldAmount, c.savedAtSixty);
    // Every tick reports the mine's full amount, also once the storage is full.
    EXPECT_EQ(received, Received(65, {Define::Resource::Gold, kGoldPerSecond}));
}

constexpr int64_t kRate = test::TownFixture::kGoldPerSecond;
// At 3 gold a tick, the large storage holds 195 after 65 s and has saved 90 and then 180. The one
// for 100 holds 99 after 33 ticks, takes 1 of the next 3, and stays at 100 for the second save.
INSTANTIATE_TEST_SUITE_P(Town, StorageCapacity,
                         ::testing::Values(CapacityCase{"1000*level", 65 * kRate, 30 * kRate,
                                                        60 * kRate},
                                           CapacityCase{"100*level", 100, 90, 100}));

struct AwayCase {
    const char* name;
    TimeSpan away;
    int64_t capacity;
    int64_t gold;  // after the return frame
    Received received;
    bool savedOnReturn;
};

void PrintTo(const AwayCase& c, std::ostream* os) {
    *os << c.name;
}

class StorageReturn : public StorageAtWork, public ::testing::WithParamInterface<AwayCase> {};

// Ten ticks (30 gold) in, the game goes away; the return frame pays the whole minutes away and
// the mine's pending tick.
TEST_P(StorageReturn, CreditsWholeMinutesAwayAndTheMinesPendingTick) {
    const auto& c = GetParam();
    SetCapacity(std::to_string(c.capacity));
    Place();
    // The extra half second leaves the mine between two ticks, which gives the return frame a
    // pending tick to pay.
    app.StepSeconds(10.5);
    ASSERT_EQ(StoredGold(), 10 * kGoldPerSecond);
    received.clear();

    SendAway(c.away);

    EXPECT_EQ(StoredGold(), c.gold);
    EXPECT_EQ(received, c.received);
    // Without a save on return the record still holds 0, as the first round of 30 s was not yet
    // over when the game went away.
    EXPECT_EQ(Saved()->GoldAmount, c.savedOnReturn ? c.gold : 0);
}

constexpr auto kGold = Define::Resource::Gold;
// With 61 s away, one whole minute pays 60 x 3 = 180, and the pending tick adds 3 to the 30 held,
// giving 213. With 59 s there is no whole minute, but 10.5 + 59 s is past the save round, so the
// record is written. With 10 s it is not, as 20.5 s is short of 30. Ten minutes would pay 1800, of
// which 70 fit.
INSTANTIATE_TEST_SUITE_P(
    Town, StorageReturn,
    ::testing::Values(
        AwayCase{"SixtyOneSeconds",
                 TimeSpan::FromSeconds(61),
                 1000,
                 30 + 180 + 3,
                 {{kGold, 180}, {kGold, 3}},
                 true},
        AwayCase{"FiftyNineSeconds", TimeSpan::FromSeconds(59), 1000, 30 + 3, {{kGold, 3}}, true},
        AwayCase{"TenSeconds", TimeSpan::FromSeconds(10), 1000, 30 + 3, {{kGold, 3}}, false},
        // The credit reports what fitted; the tick still reports what it offered.
        AwayCase{"IntoAlmostFullStorage",
                 TimeSpan::FromMinutes(10) + TimeSpan::FromSeconds(59),
                 100,
                 100,
                 {{kGold, 70}, {kGold, 3}},
                 true},
        // No credit and no early tick: the mine goes on counting frames.
        AwayCase{"ClockSetBack", TimeSpan::FromMinutes(-10), 1000, 30, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorageAtWork, TheFirstReturnAfterStartIsCredited) {
    Place(false);
    SendAway(TimeSpan::FromMinutes(2));
    EXPECT_EQ(StoredGold(), 2 * 60 * kGoldPerSecond);
    EXPECT_EQ(received, (Received{{kGold, 2 * 60 * kGoldPerSecond}}));
}

// The 90 s played contain a whole minute, so a credit counted from the start or the last save
// would show up here. The real stay away afterwards must still pay its 180.
TEST_F(StorageAtWork, AResumeNoticeWithoutAStayAwayCreditsNothing) {
    Place(false);
    app.StepSeconds(90);
    app.PostPause(false);
    app.Step();
    EXPECT_EQ(StoredGold(), 0);
    EXPECT_TRUE(received.empty());

    SendAway(TimeSpan::FromMinutes(1));
    EXPECT_EQ(StoredGold(), 60 * kGoldPerSecond);
}

// The notice is posted before the first step, so it is waiting when the storage starts. It uses up
// the first-time flag and must not cost the next return its credit.
TEST_F(StorageAtWork, ResumeNoticeBeforeTheStorageStartsIsTakenAsTheStartUpOne) {
    auto* store = TownPrefabs::BuildStorage(nullptr, "Storage")->GetComponent<StorageBuilding>();
    storage = store;
    app.PostPause(false);
    app.Step();
    EXPECT_FALSE(storage->isFirstTimeOpenApp);
    EXPECT_EQ(StoredGold(), 0);

    SendAway(TimeSpan::FromMinutes(1));
    EXPECT_EQ(StoredGold(), 60 * kGoldPerSecond);
}

TEST_F(StorageAtWork, AFullStorageRaisesNothingOnReturn) {
    SetCapacity("50");
    Place(false);
    // Of the 80 offered 50 fit. The report of this delivery is dropped, so that the list shows the
    // return alone.
    storage->WorkerBringResourceIntoStorage(kGold, 80);
    received.clear();

    SendAway(TimeSpan::FromMinutes(5));
    EXPECT_EQ(StoredGold(), 50);
    EXPECT_TRUE(received.empty());
}

TEST_F(StorageAtWork, AFailedSaveKeepsTheGoldAndIsTriedAgainNextRound) {
    Place();
    Database db = Db();
    db.Write([&] { db.RemoveAll<DiskData::StorageBuilding>(); });
    engine::LogCapture log;
    app.StepSeconds(60);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(StoredGold(), 60 * kGoldPerSecond);

    // The next round writes the whole amount held, not what came in since the last try, so 90
    // ticks give 270 although earlier rounds failed.
    db.Write([&] { db.Add(std::make_shared<DiskData::StorageBuilding>()); });
    app.StepSeconds(30);
    EXPECT_EQ(Saved()->GoldAmount, 90 * kGoldPerSecond);
}

TEST_F(StorageAtWork, TakesGoldOnlyAndCollectingEmptiesAndSavesAtOnce) {
    Place(false);
    storage->WorkerBringResourceIntoStorage(Define::Resource::Diamond, 40);
    storage->WorkerBringResourceIntoStorage(Define::Resource::Rock, 40);
    EXPECT_EQ(StoredGold(), 0);
    EXPECT_TRUE(received.empty());

    storage->WorkerBringResourceIntoStorage(kGold, 40);
    app.StepSeconds(30);
    ASSERT_EQ(Saved()->GoldAmount, 40);

    // Moves the clock one frame past the regular save. Without it the time stamp check below would
    // also pass if collecting wrote nothing new.
    app.Step();
    storage->CollectResource();
    EXPECT_EQ(StoredGold(), 0);
    EXPECT_EQ(Saved()->GoldAmount, 0);
    EXPECT_EQ(Saved()->TimeSaveResourceUTC.UtcDateTime(), clock->UtcNow());
}

}  // namespace
}  // namespace ramparion
