/*
 * Checks call order and removal in two ways of notifying: events that hold callbacks tagged with
 * an owner pointer, and a manager that holds pointers to observer objects. An event tracks the
 * listeners added through its own method apart from the chain it invokes, and the chain can also
 * be extended directly. Callbacks write to a log or a sum, so the tests can tell exactly which of
 * them ran.
 */
#include "framework/KelvaneEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ChangePlayerNameObserverManager.h"
#include "framework/KlEvent.h"

namespace ramparion {
namespace {

TEST(KelvaneEventTest, RemoveAllListenersAfterABA) {
    KlEvent e;
    std::vector<std::string> calls;
    // Only the addresses of these integers matter; they act as owner tags for the callbacks.
    int a = 0, b = 0;
    e.AddListener([&] { calls.push_back("A"); }, &a);
    e.AddListener([&] { calls.push_back("B"); }, &b);
    // The first owner is registered a second time, after another one, so removing everything has
    // to deal with repeated and interleaved owners.
    e.AddListener([&] { calls.push_back("A"); }, &a);
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A"}));

    e.RemoveAllListeners();
    EXPECT_EQ(e.ListenerCount(), 0u);
    EXPECT_TRUE(e.event().Empty());
}

TEST(KelvaneEventTest, ListenersAddedToTheChainDirectlyStay) {
    KelvaneEvent<int> e;
    int got = 0, listed = 0, direct = 0;
    e.AddListener([&](int v) { got += v; }, &listed);
    e.event().Add([&](int v) { got += 10 * v; }, &direct);
    e.RemoveAllListeners();
    e.Invoke(2);
    // Only the direct listener is left, adding 10 * 2 = 20; had the listed one survived, the sum
    // would be 22.
    EXPECT_EQ(got, 20);
}

TEST(KelvaneEventTest, RemoveListenerTakesTheLastFromTheChain) {
    KelvaneEvent<int, std::string> e;
    std::vector<std::string> calls;
    int a = 0;
    e.AddListener([&](int v, std::string s) { calls.push_back("first" + s + std::to_string(v)); },
                  &a);
    e.AddListener([&](int v, std::string s) { calls.push_back("last" + s + std::to_string(v)); },
                  &a);
    // Both callbacks share one owner, so the tag alone does not decide which goes: the later one
    // is removed and the earlier one stays.
    e.RemoveListener(&a);
    e.Invoke(1, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"firstx1"}));
    EXPECT_EQ(e.ListenerCount(), 1u);
}

class NameObserver : public IChangePlayerName {
  public:
    // Passing a manager makes the observer remove itself during its first notification. The log is
    // held by reference and must outlive the observer.
    NameObserver(std::vector<std::string>& log, std::string label,
                 ChangePlayerNameObserverManager* removeFrom = nullptr)
        : log_(log), label_(std::move(label)), removeFrom_(removeFrom) {}
    void OnChangePlayerName(const std::string& playerName) override {
        // The entry is logged before the removal, so the leaving observer still appears in that
        // round.
        log_.push_back(label_ + ":" + playerName);
        if (removeFrom_) removeFrom_->RemoveListen(this);
    }

  private:
    std::vector<std::string>& log_;
    std::string label_;
    ChangePlayerNameObserverManager* removeFrom_;
};

TEST(ObserversManagerTest, ObserverRemovingItselfMakesTheNextOneBeSkipped) {
    ChangePlayerNameObserverManager manager;
    std::vector<std::string> log;
    NameObserver first(log, "first"), leaving(log, "leaving", &manager), skipped(log, "skipped");
    manager.AddListen(&first);
    manager.AddListen(&leaving);
    manager.AddListen(&skipped);
    // When the second observer leaves, the third moves from index 1 + 1 to index 1, while the walk
    // goes on to index 2 and finds the end. The list is intact again for the next round, which
    // reaches the third one.
    manager.Notify("Kay");
    EXPECT_EQ(log, (std::vector<std::string>{"first:Kay", "leaving:Kay"}));

    log.clear();
    manager.Notify("Lee");
    EXPECT_EQ(log, (std::vector<std::string>{"first:Lee", "skipped:Lee"}));
}

TEST(ObserversManagerTest, RemoveTakesTheFirstOccurrence) {
    ChangePlayerNameObserverManager manager;
    std::vector<std::string> log;
    NameObserver a(log, "a"), b(log, "b");
    manager.AddListen(&a);
    manager.AddListen(&b);
    manager.AddListen(&a);
    // The list a, b, a becomes b, a. Removing the last occurrence instead would have given a, b.
    manager.RemoveListen(&a);
    manager.Notify("n");
    EXPECT_EQ(log, (std::vector<std::string>{"b:n", "a:n"}));
}

}  // namespace
}  // namespace ramparion
