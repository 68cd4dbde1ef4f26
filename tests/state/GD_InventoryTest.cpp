/*
 * Tests resource amounts along the three places they reach: the singleton's memory, the database
 * and the ResourceChanged listeners. The plain change methods update memory, save and publish at
 * once, while the OnlyInMemory ones publish but leave saving to SaveAllResourcesInMemToDisk. The
 * fixture stores 300 of resource 2 and 40 of resource 1, loads them, and collects published
 * messages for comparison. The last tests cover reentrant calls from a listener and a save that
 * fails.
 */
#include "state/GD_Inventory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "StateFixture.h"
#include "data/storage/records/Inventory.h"
#include "framework/ResourceChanged.h"
#include "framework/SingletonObserver.h"

namespace ramparion {
namespace {

class GD_InventoryTest : public test::StateFixture {
  protected:
    void SetUp() override {
        Seed<DiskData::Inventory>({Row(2, 300), Row(1, 40)});
        inventory().LoadFromDb();
        // Registered under this as its key. Each message is kept as an id and the new total, not
        // the difference.
        SingletonObserver<ResourceChanged>::Instance().AddListen(
            [this](const ResourceChanged& m) { messages.emplace_back(m.ResourceId, m.NewAmount); },
            this);
    }
    static std::shared_ptr<DiskData::Inventory> Row(int32_t id, int64_t amount) {
        auto row = std::make_shared<DiskData::Inventory>();
        row->ResourceId = id;
        row->Amount = amount;
        return row;
    }
    int64_t StoredAmount(int32_t id) {
        for (const auto& row : Stored<DiskData::Inventory>())
            if (row->ResourceId == id) return row->Amount;
        // No amount used by these tests is stored as -1, so a missing row cannot be mistaken for a
        // row holding zero.
        return -1;
    }
    static GD_Inventory& inventory() { return GD_Inventory::Instance(); }

    std::vector<std::pair<int32_t, int64_t>> messages;
};

TEST_F(GD_InventoryTest, LoadListsEveryTableResource) {
    const auto& owned = inventory().OwnedResources;
    ASSERT_EQ(owned.size(), 5u);
    EXPECT_EQ(owned.at(2).Amount, 300);
    EXPECT_EQ(owned.at(1).Amount, 40);
    // These ids have no stored row; the load gives them a zero entry because the resource table
    // lists them.
    for (int32_t id : {3, 4, 5}) EXPECT_EQ(owned.at(id).Amount, 0) << id;
}

TEST_F(GD_InventoryTest, ChangesClampWhenAskedAndPublishTheNewAmount) {
    struct Case {
        int64_t change;
        bool zeroIfNegative;
        int64_t expected;
    };
    // From 300, a change of -500 gives -200, or 0 when clamped, and 250 gives 550.
    for (const Case& c : {Case{-500, true, 0}, Case{-500, false, -200}, Case{250, true, 550}}) {
        inventory().LoadFromDb();
        // The previous case's restoring change also published a message, which would break the
        // exact comparison below.
        messages.clear();
        inventory().ChangeGold(c.change, c.zeroIfNegative);
        EXPECT_EQ(inventory().GetResource(2).Amount, c.expected) << c.change;
        EXPECT_EQ(StoredAmount(2), c.expected) << c.change;
        EXPECT_EQ(messages, (std::vector<std::pair<int32_t, int64_t>>{{2, c.expected}}));
        // Put the stored 300 back for the next case.
        inventory().ChangeGold(300 - c.expected, false);
    }
}

TEST_F(GD_InventoryTest, InMemoryChangesAreNotSavedUntilTheEndOfBattlePass) {
    inventory().ChangeGoldOnlyInMemory(-1000, false);
    inventory().ChangeDiamondOnlyInMemory(10, false);
    inventory().ChangeX3SpeedOnlyInMemory(60, false);
    inventory().ChangeAutoOnlyInMemory(-5, false);
    EXPECT_EQ(StoredAmount(2), 300);
    EXPECT_EQ(messages.size(), 4u);
    messages.clear();

    // Memory now holds -700 of resource 2, 50 of 1, 60 of 5 and -5 of 4. Passing true raises the
    // negatives to zero in memory and on disk, and no message is sent for that.
    inventory().SaveAllResourcesInMemToDisk(true);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(inventory().GetResource(2).Amount, 0);
    EXPECT_EQ(StoredAmount(2), 0);
    EXPECT_EQ(StoredAmount(1), 50);
    EXPECT_EQ(StoredAmount(5), 60);
    EXPECT_EQ(StoredAmount(4), 0);
}

TEST_F(GD_InventoryTest, AnUnknownIdGetsAnEntryOnlyWhenChanged) {
    EXPECT_EQ(inventory().GetResource(42).Amount, 0);
    // Looking up an unknown id answers with zero but must not insert an entry.
    EXPECT_FALSE(inventory().OwnedResources.contains(42));
    inventory().ChangeResourceOnlyInMemory(42, -7, false);
    EXPECT_EQ(inventory().OwnedResources.at(42).Amount, -7);
}

TEST_F(GD_InventoryTest, LateGameAmountsKeepTheirWidth) {
    inventory().ChangeGold(int64_t{9'000'000'000'000}, true);
    // The sum is far beyond 32 bits, so a narrower type on the way to the database would show
    // here.
    EXPECT_EQ(StoredAmount(2), 9'000'000'000'300);
    EXPECT_TRUE(inventory().HaveEnoughGold(9'000'000'000'300));
}

TEST_F(GD_InventoryTest, EnoughChecks) {
    using R = GameData::Resource;
    // An empty price is always affordable, while a shortage of one resource, 41 needed against 40
    // owned, refuses the whole list.
    EXPECT_TRUE(inventory().HaveEnoughAmount(std::vector<R>{}));
    EXPECT_TRUE(inventory().HaveEnoughAmount({R(2, 300), R(1, 40)}));
    EXPECT_FALSE(inventory().HaveEnoughAmount({R(2, 300), R(1, 41)}));
    EXPECT_TRUE(inventory().HaveEnoughGold(300));
    EXPECT_FALSE(inventory().HaveEnoughDiamond(41));
    EXPECT_TRUE(inventory().HaveEnoughRock(0));
    EXPECT_FALSE(inventory().HaveEnoughAuto(1));
    EXPECT_FALSE(inventory().HaveEnoughX3Speed(1));
}

TEST_F(GD_InventoryTest, ChangeResoucesAppliesEachInOrder) {
    using R = GameData::Resource;
    inventory().ChangeResouces({R(2, -100), R(1, 5), R(2, -500)}, true);
    // Resource 2 goes 300, 200, then -300 clamped to 0. Two messages for it show that changes are
    // not merged by id.
    EXPECT_EQ(messages, (std::vector<std::pair<int32_t, int64_t>>{{2, 200}, {1, 45}, {2, 0}}));
    EXPECT_EQ(StoredAmount(2), 0);
    EXPECT_EQ(StoredAmount(1), 45);
}

TEST_F(GD_InventoryTest, AListenerMayReenterTheInventoryUnderItsLock) {
    bool nested = false;
    SingletonObserver<ResourceChanged>::Instance().AddListen(
        [&](const ResourceChanged& m) {
            // The nested change publishes for resource 1 and calls this listener again; the two
            // conditions stop it from recursing.
            if (m.ResourceId == 2 && !nested) {
                nested = true;
                inventory().ChangeDiamondOnlyInMemory(1, false);
            }
        },
        &nested);
    // Another thread that wants the lock must wait for the whole change, listeners included.
    std::atomic<bool> started{false};
    std::thread other([&] {
        while (!started) std::this_thread::yield();
        std::lock_guard lock(inventory().syncLock);
    });
    {
        // This thread already owns syncLock when the change and its listener take it again, so the
        // lock must be recursive.
        std::lock_guard hold(inventory().syncLock);
        started = true;
        inventory().ChangeGoldOnlyInMemory(5, false);
    }
    // Joined after the block has released the lock; inside it, the other thread could never
    // finish.
    other.join();
    EXPECT_TRUE(nested);
    EXPECT_EQ(inventory().GetResource(1).Amount, 41);
    EXPECT_EQ(inventory().GetResource(2).Amount, 305);
}

TEST_F(GD_InventoryTest, AFailedSaveKeepsTheChangeAndTheMessage) {
    // A write already open on this thread makes the inventory's own write fail.
    Database db = Db();
    // The exception reaches the caller, yet memory already holds 310 and the message is out; the
    // database alone still has 300.
    EXPECT_ANY_THROW(db.Write([&] { inventory().ChangeGold(10, false); }));
    EXPECT_EQ(inventory().GetResource(2).Amount, 310);
    EXPECT_EQ(messages.back(), (std::pair<int32_t, int64_t>{2, 310}));
    EXPECT_EQ(StoredAmount(2), 300);
}

}  // namespace
}  // namespace ramparion
