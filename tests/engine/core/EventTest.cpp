/*
 * Checks the contract of Event and Subscription: call order, removal by owner, key or id, and what
 * stays valid when handlers, copies or the event itself change or go away. The fixture's tests
 * subscribe labelled recorders, raise the event and compare the shared call list with the expected
 * strings, so one comparison covers order, count and argument. The lifetime tests build their own
 * events because there the event is moved or destroyed while handles or a running raise still
 * refer to it.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Records handler calls by label so order and multiplicity are visible.
class EventTest : public ::testing::Test {
  protected:
    std::function<void(int)> Rec(std::string label) {
        // The label is captured by value and the fixture by pointer, so a handler may outlive Rec
        // but not the test object. Label "a" raised with 1 records "a1".
        return [this, label](int v) { calls.push_back(label + std::to_string(v)); };
    }
    Event<int> event;
    std::vector<std::string> calls;
    int ownerA = 0, ownerB = 0;
};

TEST_F(EventTest, RunsInSubscriptionOrderIncludingDuplicates) {
    event.Add(Rec("a"), &ownerA);
    event.Add(Rec("b"), &ownerB);
    event.Add(Rec("a"), &ownerA);
    event(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));
    EXPECT_EQ(event.Count(), 3u);
}

TEST_F(EventTest, RemoveTakesTheLastMatchingHandler) {
    event.Add(Rec("first"), &ownerA, "OnHit");
    event.Add(Rec("b"), &ownerB, "OnHit");
    event.Add(Rec("last"), &ownerA, "OnHit");
    // Two handlers match this owner and key. The later one goes, which leaves "first" in its place
    // ahead of "b".
    EXPECT_TRUE(event.Remove(&ownerA, "OnHit"));
    event(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first0", "b0"}));
}

TEST_F(EventTest, OwnerAndKeyIdentifyAHandler) {
    struct Case {
        const char* addedKey;
        const char* queriedKey;
        bool found;
    };
    const Case cases[] = {
        {"OnHit", "OnHit", true},
        {"OnHit", "OnMiss", false},
        {"OnHit", "", false},  // an empty key is not a wildcard
        {"", "", true},
    };
    // A fresh event for each row keeps the count at exactly one before Remove, so 0 or 1
    // afterwards tells whether that row's key matched.
    for (const auto& c : cases) {
        Event<int> e;
        e.Add([](int) {}, &ownerA, c.addedKey);
        EXPECT_EQ(e.Contains(&ownerA, c.queriedKey), c.found) << c.addedKey << "/" << c.queriedKey;
        EXPECT_FALSE(e.Contains(&ownerB, c.queriedKey));
        EXPECT_EQ(e.Remove(&ownerA, c.queriedKey), c.found);
        EXPECT_EQ(e.Count(), c.found ? 0u : 1u);
    }
}

TEST_F(EventTest, RemoveByIdAndRemoveAll) {
    HandlerId a = event.Add(Rec("a"), &ownerA, "x");
    event.Add(Rec("a2"), &ownerA, "y");
    event.Add(Rec("b"), &ownerB);
    EXPECT_TRUE(event.Remove(a));
    // An id is spent once its handler is gone, so the second removal reports false.
    EXPECT_FALSE(event.Remove(a));
    // Takes the owner's remaining handler although it was added under key "y"; only ownerB's is
    // left to record "b2".
    event.RemoveAll(&ownerA);
    event(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b2"}));
    event.Clear();
    EXPECT_TRUE(event.Empty());
    EXPECT_FALSE(event.Remove(&ownerB));
}

TEST_F(EventTest, RaiseWorksOnASnapshot) {
    // Added during the raise: not called now. Removed during the raise: still called now.
    event.Add(
        [this](int v) {
            calls.push_back("first" + std::to_string(v));
            event.Add(Rec("added"), &ownerA);
            event.Remove(&ownerB);
        },
        nullptr);
    event.Add(Rec("removed"), &ownerB);
    event(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "removed1"}));
    calls.clear();
    // After the first raise the list holds the raising handler and "added", so it is emptied
    // before checking that later raises work normally.
    event.Clear();
    event.Add(Rec("x"));
    event(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"x2"}));
}

TEST_F(EventTest, AThrowingHandlerStopsTheRest) {
    event.Add(Rec("a"));
    event.Add([](int) { throw std::runtime_error("boom"); });
    event.Add(Rec("never"));
    // The exception reaches the caller of the raise. "a" has already run, the third handler is
    // skipped, and all three stay subscribed.
    EXPECT_THROW(event(3), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3"}));
    EXPECT_EQ(event.Count(), 3u);
}

TEST_F(EventTest, CopiesHaveTheirOwnHandlerList) {
    event.Add(Rec("a"), &ownerA);
    Event<int> copy = event;
    copy.Add(Rec("c"));
    // Removes "a" from the original only. The copy still calls "a" and "c", while raising the
    // original with 2 records nothing.
    event.Remove(&ownerA);
    copy(1);
    event(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1"}));
    Event<int> assigned;
    assigned.Add(Rec("old"));
    // Assignment replaces the target's list instead of appending to it, so "old" is gone and the
    // count is 2, not 3.
    assigned = copy;
    assigned(3);
    EXPECT_EQ(calls.back(), "c3");
    EXPECT_EQ(assigned.Count(), 2u);
}

TEST_F(EventTest, SubscriptionRemovesItsHandler) {
    {
        Subscription s = event.Subscribe(Rec("s"));
        event.Add(Rec("kept"));
        EXPECT_TRUE(s.Active());
        event(1);
    }
    // The handle went out of scope with the block and took its handler along, so only "kept" hears
    // this raise.
    event(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"s1", "kept1", "kept2"}));

    Subscription s = event.Subscribe(Rec("r"));
    Subscription moved = std::move(s);
    s.Reset();  // the moved-from handle owns nothing
    EXPECT_EQ(event.Count(), 2u);
    moved.Reset();
    EXPECT_FALSE(moved.Active());
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, SubscriptionRemovesOnlyItsOwnDuplicate) {
    // Both subscriptions hold the same callable, so a handle has to identify its own entry and not
    // compare functions.
    auto same = Rec("d");
    Subscription first = event.Subscribe(same);
    Subscription second = event.Subscribe(same);
    first.Reset();
    EXPECT_EQ(event.Count(), 1u);
    EXPECT_TRUE(second.Active());
}

TEST(EventLifetimeTest, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
        EXPECT_TRUE(s.Active());
    }
    // The handle notices that its event has died, and the Reset that follows has nothing to
    // remove.
    EXPECT_FALSE(s.Active());
    s.Reset();
}

TEST(EventLifetimeTest, MovedEventKeepsItsSubscriptions) {
    int calls = 0;
    Event<> e;
    Subscription s = e.Subscribe([&] { ++calls; });
    Event<> moved = std::move(e);
    moved();
    // The handle was made on e but must reach the handler in its new home; if it did not, the
    // second raise would make the count 2.
    s.Reset();
    moved();
    EXPECT_EQ(calls, 1);
}

TEST(EventLifetimeTest, HandlerMayDestroyTheEventDuringARaise) {
    auto holder = std::make_unique<Event<>>();
    int calls = 0;
    holder->Add([&] { holder.reset(); });
    holder->Add([&] { ++calls; });
    // The first handler empties holder in the middle of the raise, so the call goes through a
    // plain pointer. The second handler must still run after the event is gone.
    Event<>* raw = holder.get();
    raw->Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(holder, nullptr);
}

TEST(EventArgsTest, PassesEveryArgumentToEveryHandler) {
    Event<const std::string&, int> e;
    std::string seen;
    e.Add([&](const std::string& s, int n) { seen += s + std::to_string(n); });
    e.Add([&](const std::string& s, int n) { seen += s + std::to_string(n * 2); });
    e("x", 4);
    EXPECT_EQ(seen, "x4x8");
}

}  // namespace
}  // namespace engine
