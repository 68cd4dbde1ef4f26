/*
 * Checks coroutine tasks: when they run, how results and faults reach the awaiter, and how they
 * combine, delay and return from worker threads. A task starts inside the call that makes it and
 * goes on when its source is completed or when Step runs the frame loop, so the tests choose the
 * moment of each resume. A fault is kept in the task and thrown again by Result or co_await.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"

using engine::Application;
using engine::Task;
using engine::TaskCompletionSource;

namespace {

class TaskTest : public ::testing::Test {
  protected:
    Application app;
};

// The task is taken by value, so the coroutine's frame holds its own handle while suspended, even
// if the caller passed a temporary.
Task<int> AddLater(Task<int> a, int b) {
    int v = co_await a;
    co_return v + b;
}

Task<int> Fails(const char* message) {
    // Puts the throw one frame later, so the caller first gets a pending task and the fault
    // appears during the next step.
    co_await engine::NextFrame();
    throw std::runtime_error(message);
}

TEST_F(TaskTest, RunsSynchronouslyUntilItsFirstPendingAwait) {
    TaskCompletionSource<int> tcs;
    Task<int> t = AddLater(tcs.GetTask(), 2);
    EXPECT_FALSE(t.IsCompleted());
    // Completing the source resumes the waiting coroutine inside this call: 40 + 2 is ready on the
    // next line without a step.
    tcs.SetResult(40);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 42);

    Task<int> done = AddLater(Task<int>::FromResult(1), 1);
    EXPECT_TRUE(done.IsCompleted()) << "nothing pending: finishes inside the call";
}

TEST_F(TaskTest, FaultReachesTheAwaiter) {
    std::string caught;
    auto awaiter = [&]() -> Task<void> {
        try {
            co_await Fails("no token");
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    Task<void> t = awaiter();
    app.Step();
    // The inner fault was thrown again at co_await and caught there, so the outer task ends as a
    // success.
    EXPECT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_EQ(caught, "no token");

    Task<int> direct = Fails("direct");
    app.Step();
    EXPECT_TRUE(direct.IsFaulted());
    EXPECT_THROW(direct.Result(), std::runtime_error);
}

TEST_F(TaskTest, FaultMessageSaysWhatWentWrong) {
    TaskCompletionSource<int> pending;
    // A pending task and a successful one both give an empty message.
    EXPECT_EQ(pending.GetTask().FaultMessage(), "");
    EXPECT_EQ(Task<int>::FromResult(1).FaultMessage(), "");

    Task<int> failed = Fails("disk full");
    app.Step();
    EXPECT_EQ(failed.FaultMessage(), "disk full");

    auto throwsAnInt = []() -> Task<void> {
        co_await engine::NextFrame();
        // An int has no what(), so FaultMessage falls back to a fixed text.
        throw 7;
    };
    Task<void> odd = throwsAnInt();
    app.Step();
    EXPECT_EQ(odd.FaultMessage(), "unknown error");
}

TEST_F(TaskTest, WhenAnyGivesTheFirstToFinish) {
    auto after = [](int frames, int v) -> Task<int> {
        co_await engine::WaitFrames(frames);
        co_return v;
    };
    std::vector<Task<int>> tasks{after(5, 0), after(2, 1), after(3, 2)};
    Task<size_t> any = engine::WhenAny(tasks);
    app.StepFrames(2);
    ASSERT_TRUE(any.IsCompleted());
    // The result is the position in the vector: the task at index 1 waits two frames, the others
    // five and three. Those are not ended by it.
    EXPECT_EQ(any.Result(), 1u);
    EXPECT_FALSE(tasks[0].IsCompleted());
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskBeforeRaising) {
    TaskCompletionSource<int> slow;
    std::vector<Task<int>> tasks{Fails("first"), slow.GetTask()};
    Task<std::vector<int>> all = engine::WhenAll(tasks);
    // The first task faults on the first step, but the combined task stays pending until SetResult
    // finishes the other one.
    app.StepFrames(3);
    EXPECT_FALSE(all.IsCompleted()) << "a fault does not end it while another task runs";
    slow.SetResult(7);
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_THROW(all.Result(), std::runtime_error);

    std::vector<Task<int>> fine{Task<int>::FromResult(1), Task<int>::FromResult(2)};
    EXPECT_EQ(engine::WhenAll(fine).Result(), (std::vector<int>{1, 2}));
}

TEST_F(TaskTest, DelaysRunOnEitherClock) {
    app.time().SetTimeScale(3);
    Task<void> scaled = engine::Delay(1.0);
    Task<void> real = engine::Delay(1.0, true);
    // At scale 3 a scaled second takes 20 frames, while the real one needs 60, the 20 here and the
    // 40 below.
    app.StepFrames(20);
    EXPECT_TRUE(scaled.IsCompleted());
    EXPECT_FALSE(real.IsCompleted());
    app.StepFrames(40);
    EXPECT_TRUE(real.IsCompleted());
}

TEST_F(TaskTest, WorkerResultComesBackOnTheMainThread) {
    std::thread::id main = std::this_thread::get_id();
    // Atomic because the worker thread writes it and the main thread reads it.
    std::atomic<bool> ranElsewhere{false};
    Task<int> t = app.RunOnWorker<int>([&] {
        ranElsewhere = std::this_thread::get_id() != main;
        return 9;
    });
    std::thread::id continuedOn;
    t.ContinueWith([&] { continuedOn = std::this_thread::get_id(); });
    // The job has run by the time this returns, yet the task stays pending. Step completes it,
    // which puts the continuation on the thread that calls Step.
    app.workers().WaitIdle();
    EXPECT_FALSE(t.IsCompleted()) << "results are handed over in the frame loop";
    app.Step();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 9);
    EXPECT_TRUE(ranElsewhere);
    EXPECT_EQ(continuedOn, main);

    Task<void> failing = app.RunOnWorker<void>([] { throw std::runtime_error("disk"); });
    app.workers().WaitIdle();
    app.Step();
    EXPECT_TRUE(failing.IsFaulted());
}

TEST_F(TaskTest, ForgottenFaultIsLogged) {
    engine::LogCapture log;
    // Nobody awaits this task, so the log is where its fault has to show up.
    Fails("lost").Forget();
    app.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "lost"));
}

TEST(TaskShutdownTest, PendingTasksAreFreedWithTheApplication) {
    // Run under the sanitizers: a frame left suspended must not leak.
    TaskCompletionSource<int> never;
    Task<int> pending;
    {
        Application app;
        // This task waits on a source that outlives the application, the delay below on the
        // application's own frames. Both are still suspended when app goes out of scope, and the
        // handle must stay usable afterwards.
        pending = AddLater(never.GetTask(), 1);
        Task<void> delayed = engine::Delay(100);
        app.Step();
    }
    EXPECT_FALSE(pending.IsCompleted());
}

}  // namespace
