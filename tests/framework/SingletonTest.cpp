/*
 * Checks a lazily created singleton under racing threads, nested creation, a throwing constructor
 * and a reset. Small classes count their constructions in file-wide atomics, so a test can tell a
 * reused instance from a new one. The fixture resets the registry before and after each test,
 * because both instances and counters would otherwise carry over.
 */
#include "framework/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/SingletonRegistry.h"

namespace ramparion {
namespace {

std::atomic<int> countersMade{0};

class Counter : public Singleton<Counter> {
  public:
    Counter() {
        ++countersMade;
        // Long enough for racing threads to pile up on the lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    int value = 0;
};

class Inner : public Singleton<Inner> {
  public:
    int id = 7;
};

// Making Outer reads Inner: per-type locks mean no deadlock.
class Outer : public Singleton<Outer> {
  public:
    Outer() : innerId(Inner::Instance().id) {}
    int innerId;
};

std::atomic<int> flakyAttempts{0};

class Flaky : public Singleton<Flaky> {
  public:
    Flaky() {
        // The attempt is counted before the throw, so the failed start is included and the second
        // attempt succeeds.
        if (++flakyAttempts == 1) throw std::runtime_error("first start fails");
    }
};

class SingletonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SingletonRegistry::ResetAllForTest();
        countersMade = 0;
        flakyAttempts = 0;
    }
    void TearDown() override { SingletonRegistry::ResetAllForTest(); }
};

TEST_F(SingletonTest, RacingThreadsGetOneInstance) {
    std::vector<std::thread> threads;
    // Sized before the threads start, so each thread writes its own element and the vector never
    // reallocates under them.
    std::vector<Counter*> seen(8, nullptr);
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &Counter::Instance(); });
    // The results may be read once all threads have been joined.
    for (auto& t : threads) t.join();
    EXPECT_EQ(countersMade.load(), 1);
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
}

TEST_F(SingletonTest, MakingOneMayReadAnother) {
    EXPECT_EQ(Outer::Instance().innerId, 7);
    // Nobody asked for Inner directly; Outer's constructor created it.
    EXPECT_TRUE(Inner::HasInstance());
}

TEST_F(SingletonTest, ThrowingConstructorLeavesNoInstanceAndIsRetried) {
    EXPECT_THROW(Flaky::Instance(), std::runtime_error);
    EXPECT_FALSE(Flaky::HasInstance());
    EXPECT_NO_THROW(Flaky::Instance());
    // One failed and one successful construction: the failure was not remembered.
    EXPECT_EQ(flakyAttempts.load(), 2);
}

TEST_F(SingletonTest, ResetGivesAFreshInstance) {
    Counter::Instance().value = 42;
    SingletonRegistry::ResetAllForTest();
    EXPECT_FALSE(Counter::HasInstance());
    // The value and the construction count prove the instance is new. Comparing addresses would
    // not, since the memory can be reused.
    EXPECT_EQ(Counter::Instance().value, 0);
    EXPECT_EQ(countersMade.load(), 2);
}

}  // namespace
}  // namespace ramparion
