/*
 * Checks an observer that exists once per payload type and passes each notification to its
 * listeners in the order they were added. Listeners are registered with an owner pointer, and
 * optionally a name, by which they are removed again; Listen returns an object that ends the
 * subscription when it is destroyed. The tests register callbacks that write a label and an
 * amount, notify, and compare the collected strings.
 */
#include "framework/SingletonObserver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/DmgTaken.h"
#include "framework/ResourceChanged.h"
#include "framework/SingletonRegistry.h"

namespace ramparion {
namespace {

class SingletonObserverTest : public ::testing::Test {
  protected:
    void SetUp() override { SingletonRegistry::ResetAllForTest(); }
    void TearDown() override { SingletonRegistry::ResetAllForTest(); }

    // Looks up the instance on every call, so after a reset a test talks to the new observer and
    // not to a dead one.
    SingletonObserver<ResourceChanged>& resources() {
        return SingletonObserver<ResourceChanged>::Instance();
    }
    // Rec("a") notified with {1, 5} adds "a5". The label is captured by value because the callback
    // lives longer than this call.
    SingletonObserver<ResourceChanged>::Callback Rec(std::string label) {
        return [this, label](const ResourceChanged& r) {
            calls.push_back(label + std::to_string(r.NewAmount));
        };
    }
    std::vector<std::string> calls;
    // Just their addresses matter, as two distinct owners; the values are not read.
    int ownerA = 0, ownerB = 0;
};

TEST_F(SingletonObserverTest, DuplicatesRunTwiceAndOneRemoveLeavesOne) {
    resources().AddListen(Rec("a"), &ownerA);
    resources().AddListen(Rec("b"), &ownerB);
    resources().AddListen(Rec("a"), &ownerA);
    resources().Notify({1, 5});
    EXPECT_EQ(calls, (std::vector<std::string>{"a5", "b5", "a5"}));

    calls.clear();
    // One call removes one registration, the latest match. The chain a, b, a becomes a, b;
    // dropping the first match would have given "b6", "a6".
    EXPECT_TRUE(resources().RemoveListen(&ownerA));
    resources().Notify({1, 6});
    EXPECT_EQ(calls, (std::vector<std::string>{"a6", "b6"}));
}

TEST_F(SingletonObserverTest, RemovingTheLastListenerThenAddingAgain) {
    resources().AddListen(Rec("a"), &ownerA);
    EXPECT_TRUE(resources().RemoveListen(&ownerA));
    resources().Notify({1, 1});
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(resources().RemoveListen(&ownerA));  // never there: nothing happens

    resources().AddListen(Rec("again"), &ownerA);
    resources().Notify({1, 2});
    EXPECT_EQ(calls, (std::vector<std::string>{"again2"}));
}

TEST_F(SingletonObserverTest, NotificationRunsTheChainAsItWasWhenItBegan) {
    // Changes the chain while it is being run. The notification in progress must neither pick up
    // "late" nor skip "second"; both changes show in the next round.
    resources().AddListen(
        [this](const ResourceChanged&) {
            calls.push_back("first");
            resources().AddListen(Rec("late"), &ownerB);
            // Both listeners have the same owner, so the name is needed to remove the second and
            // not this one.
            resources().RemoveListen(&ownerA, "second");
        },
        &ownerA);
    resources().AddListen(Rec("second"), &ownerA, "second");
    resources().Notify({1, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second0"}));

    calls.clear();
    resources().RemoveListen(&ownerA);  // the adding one, so the next round adds no more
    // Just the listener added during the first round is left, so "late3" is the whole result.
    resources().Notify({1, 3});
    EXPECT_EQ(calls, (std::vector<std::string>{"late3"}));
}

TEST_F(SingletonObserverTest, PayloadTypesNeverSeeEachOther) {
    int damageCalls = 0;
    resources().AddListen(Rec("r"), &ownerA);
    // Uses the same owner as the ResourceChanged listener, which shows that even a shared owner
    // does not link the two observers.
    SingletonObserver<DmgTaken>::Instance().AddListen(
        [&](const DmgTaken& d) {
            ++damageCalls;
            EXPECT_EQ(d.Hash, 9);
            EXPECT_FLOAT_EQ(d.DmgTakenValue, -3.5f);
            EXPECT_FLOAT_EQ(d.CurrentHP, 10);
        },
        &ownerA);
    SingletonObserver<DmgTaken>::Instance().Notify(DmgTaken(9, -3.5f, 10));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(damageCalls, 1);
    resources().Notify({2, 4});
    EXPECT_EQ(damageCalls, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"r4"}));
}

TEST_F(SingletonObserverTest, ThrowingListenerStopsTheRestAndReachesTheNotifier) {
    // Has to be registered before "after", since listeners run in that order and the point is that
    // the later one is not reached.
    resources().AddListen([](const ResourceChanged&) { throw std::runtime_error("boom"); });
    resources().AddListen(Rec("after"), &ownerB);
    EXPECT_THROW(resources().Notify({1, 1}), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SingletonObserverTest, SubscriptionListensUntilItEnds) {
    {
        // Leaving the block destroys the subscription, and that removes the listener without a
        // RemoveListen call.
        auto subscription = resources().Listen(Rec("s"));
        resources().Notify({1, 1});
    }
    resources().Notify({1, 2});
    EXPECT_EQ(calls, (std::vector<std::string>{"s1"}));
}

TEST_F(SingletonObserverTest, ResetDropsListeners) {
    resources().AddListen(Rec("a"), &ownerA);
    SingletonRegistry::ResetAllForTest();
    resources().Notify({1, 1});
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace ramparion
