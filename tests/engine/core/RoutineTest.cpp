/*
 * Checks how coroutines started on a component are resumed by the frame loop: scaled and real
 * waits, frame counts, nesting, stopping and the end of the owner. Each test starts a Routine on a
 * component, steps the Application by hand, then counts frames or reads a trace that the coroutine
 * wrote. The expected counts fit a step of 1/60 second.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"

using engine::Application;
using engine::GameObject;
using engine::Routine;

namespace {

struct Host : engine::Component {};

class RoutineTest : public ::testing::Test {
  protected:
    // Declared first because members are built in order: the host object below is created while
    // this application already exists.
    Application app;
    Host* host = GameObject::Create("host")->AddComponent<Host>();

    // Frames stepped until `done` turns true (at most `limit`).
    int FramesUntil(const bool& done, int limit = 1000) {
        int frames = 0;
        // The flag is a reference, read again after each step. A wait that never ends returns the
        // limit, so the test fails on the count instead of hanging.
        while (!done && frames < limit) {
            app.Step();
            ++frames;
        }
        return frames;
    }
};

// The coroutine keeps a reference to the flag across its wait, so the caller's bool must live
// until the routine has ended.
Routine WaitScaled(double seconds, bool& done) {
    co_await engine::WaitForSeconds(seconds);
    done = true;
}

Routine WaitReal(double seconds, bool& done) {
    co_await engine::WaitForSecondsRealtime(seconds);
    done = true;
}

TEST_F(RoutineTest, ScaledWaitFollowsTheTimeScale) {
    struct Case {
        float scale;
        int frames;
    };
    // One scaled second takes 60 / scale frames: 60 / 1.5 = 40 and 60 / 3 = 20.
    for (Case c : {Case{1, 60}, Case{1.5f, 40}, Case{3, 20}}) {
        app.time().SetTimeScale(c.scale);
        bool done = false;
        host->StartRoutine(WaitScaled(1.0, done));
        EXPECT_EQ(FramesUntil(done), c.frames) << "scale " << c.scale;
    }
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtScaleZero) {
    app.time().SetTimeScale(0);
    bool done = false;
    host->StartRoutine(WaitScaled(0.5, done));
    // 300 frames are five real seconds, ten times the wait, yet none of it counts at scale zero.
    // The full half second is still left afterwards, hence 30 frames.
    app.StepFrames(300);
    EXPECT_FALSE(done);
    app.time().SetTimeScale(1);
    EXPECT_EQ(FramesUntil(done), 30);
}

TEST_F(RoutineTest, NonPositiveWaitResumesNextFrame) {
    // A wait of zero or less still gives up control once: the flag is false when StartRoutine
    // returns and true after one step.
    for (double t : {0.0, -1.0}) {
        bool done = false;
        host->StartRoutine(WaitScaled(t, done));
        EXPECT_FALSE(done) << "never inside the start call";
        EXPECT_EQ(FramesUntil(done), 1);
    }
}

TEST_F(RoutineTest, RealWaitIgnoresTheScale) {
    for (float scale : {0.0f, 1.0f, 3.0f}) {
        app.time().SetTimeScale(scale);
        bool done = false;
        host->StartRoutine(WaitReal(1.0, done));
        EXPECT_EQ(FramesUntil(done), 60) << "scale " << scale;
    }
}

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWait) {
    std::vector<int> steps;
    // The captures live in the lambda object, not in the coroutine's frame, so the lambda is named
    // and kept alive while the routine can still resume.
    auto rt = [&]() -> Routine {
        steps.push_back(1);
        co_await engine::WaitFrames(3);
        steps.push_back(2);
    };
    host->StartRoutine(rt());
    // Step 1 was recorded inside StartRoutine. WaitFrames(3) then holds through two steps and lets
    // go on the third.
    EXPECT_EQ(steps, std::vector<int>{1});
    app.StepFrames(2);
    EXPECT_EQ(steps.size(), 1u);
    app.Step();
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, EndsWithItsOwner) {
    struct Case {
        const char* what;
        std::function<void(GameObject*)> end;
    };
    std::vector<Case> cases = {
        {"deactivated", [](GameObject* g) { g->SetActive(false); }},
        {"destroyed", [](GameObject* g) { engine::Destroy(g); }},
    };
    for (auto& c : cases) {
        auto* owner = GameObject::Create(c.what)->AddComponent<Host>();
        int ticks = 0;
        auto rt = [&]() -> Routine {
            for (;;) {
                ++ticks;
                co_await engine::NextFrame();
            }
        };
        owner->StartRoutine(rt());
        app.StepFrames(2);
        c.end(owner->gameObject());
        app.StepFrames(3);
        // The count is 3 when the owner ends: one tick in StartRoutine and one for each of two
        // steps. The bound of 4 leaves room for one last tick; the equality check below then shows
        // that ticking has stopped.
        EXPECT_LE(ticks, 4) << c.what;
        int before = ticks;
        app.StepFrames(3);
        EXPECT_EQ(ticks, before) << c.what;
    }
    // The ended routines must also have left the scheduler, not just stay idle in it.
    EXPECT_EQ(app.scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    engine::LogCapture log;
    host->gameObject()->SetActive(false);
    bool done = false;
    // The refused start gives a handle that tests false. On an active object this zero wait would
    // be over after one step, so the flag staying false shows that the routine was not queued.
    EXPECT_FALSE(host->StartRoutine(WaitScaled(0, done)));
    app.Step();
    EXPECT_FALSE(done);
}

TEST_F(RoutineTest, ParentResumesAfterChildAndStopReachesChild) {
    std::vector<std::string> trace;
    auto child = [&]() -> Routine {
        trace.push_back("child start");
        co_await engine::WaitFrames(2);
        trace.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        trace.push_back("parent start");
        // Awaiting the child starts it at once, and its end resumes the parent in the same frame:
        // both end lines are there after two steps, with no extra frame for the parent.
        co_await child();
        trace.push_back("parent end");
    };
    host->StartRoutine(parent());
    app.StepFrames(2);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));

    trace.clear();
    auto handle = host->StartRoutine(parent());
    // The parent's handle is stopped while the child is the one waiting. Neither end line may
    // appear, and both must be gone from the scheduler.
    host->StopRoutine(handle);
    app.StepFrames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start"}));
    EXPECT_EQ(app.scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, ChildThatNeverWaitsFinishesInline) {
    int n = 0;
    auto child = [&]() -> Routine {
        ++n;
        co_return;
    };
    auto parent = [&]() -> Routine {
        co_await child();
        co_await child();
        ++n;
    };
    // No step is needed: each child adds 1 and returns without suspending, then the parent adds 1,
    // which makes 3 before StartRoutine returns.
    host->StartRoutine(parent());
    EXPECT_EQ(n, 3);
}

TEST_F(RoutineTest, StoppingItselfEndsAtTheNextWait) {
    int after = 0;
    auto rt = [&]() -> Routine {
        // The call comes from inside the running body, which goes on to its next co_await and is
        // not resumed from there.
        host->StopAllRoutines();
        co_await engine::NextFrame();
        ++after;
    };
    host->StartRoutine(rt());
    app.StepFrames(2);
    EXPECT_EQ(after, 0);
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrameOrder) {
    struct Late : engine::Component {
        std::vector<std::string>* trace;
        void LateUpdate() override { trace->push_back("late"); }
    };
    std::vector<std::string> trace;
    host->gameObject()->AddComponent<Late>()->trace = &trace;
    bool flag = false;
    auto rt = [&]() -> Routine {
        co_await engine::WaitUntil([&] { return flag; });
        trace.push_back("until");
        co_await engine::WaitForEndOfFrame();
        trace.push_back("end of frame");
    };
    host->StartRoutine(rt());
    app.StepFrames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"late", "late", "late"}));
    trace.clear();
    flag = true;
    app.Step();
    // Within one frame the WaitUntil condition is tested before LateUpdate, and the end-of-frame
    // wait resumes after it.
    EXPECT_EQ(trace, (std::vector<std::string>{"until", "late", "end of frame"}));
}

TEST_F(RoutineTest, DueRoutinesResumeInDueThenStartOrder) {
    std::vector<int> order;
    auto rt = [&](double t, int tag) -> Routine {
        co_await engine::WaitForSeconds(t);
        order.push_back(tag);
    };
    host->StartRoutine(rt(0.5, 1));
    host->StartRoutine(rt(0.2, 2));
    host->StartRoutine(rt(0.5, 3));
    // All three fall due within one long frame, so the sort decides.
    app.time().SetTimeScale(60);
    // At scale 60 one step of 1/60 second covers a whole scaled second, past both 0.2 and 0.5. Tag
    // 2 is due first; tags 1 and 3 are due together and keep their start order.
    app.Step();
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

}  // namespace
