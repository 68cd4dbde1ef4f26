/*
 * Steps an Application frame by frame and checks what its TweenManager does to plain floats,
 * transforms and callbacks. A second of unscaled time is 60 frames, so most expectations are frame
 * counts worked out from a duration. Tweens are made through the manager, set up through the
 * handle it returns, and then move only as the application steps. Sequences take over the tweens
 * appended to them and play them on a time line of their own. The later tests cover killing,
 * linked objects, tasks, routines and callbacks that throw.
 */
#include "engine/anim/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Shared set-up: an application, its tween manager and one float to animate. The manager is
// fetched from app, so app has to be declared before tweens.
class TweenManagerTest : public ::testing::Test {
  protected:
    Application app;
    TweenManager& tweens = app.Service<TweenManager>();
    float value = 0;

    // Tweens the fixture's own value. The getter supplies the start when the tween begins, not
    // when it is made, so a second FloatTo in a sequence starts from what the first one left.
    TweenHandle FloatTo(float end, float duration) {
        return tweens.To<float>([this] { return value; }, [this](const float& v) { value = v; },
                                end, duration);
    }
};

// The frame count is 60 * duration / timeScale on the scaled clock, for example 60 / 1.5 = 40, and
// 60 on the unscaled clock whatever the scale is.
struct ClockCase {
    const char* name;
    float timeScale;
    bool unscaled;
    int framesToEnd;  // for a 1 s tween
};

class TweenClockTest : public TweenManagerTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TweenClockTest, EndsOnTheFrameItsClockReachesTheDuration) {
    const ClockCase& c = GetParam();
    app.time().SetTimeScale(c.timeScale);
    bool completed = false;
    FloatTo(10, 1.0f).SetEase(Ease::Linear).SetUnscaled(c.unscaled).OnComplete([&] {
        completed = true;
    });

    // Stopping one frame short and then taking a single step pins the exact end frame. Rounding in
    // the summed frame times must not make the tween end a frame early or late.
    app.StepFrames(c.framesToEnd - 1);
    EXPECT_FALSE(completed);
    EXPECT_LT(value, 10.0f);
    app.Step();
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TweenClockTest,
                         ::testing::Values(ClockCase{"Scaled", 1, false, 60},
                                           ClockCase{"ScaledHalf", 0.5f, false, 120},
                                           ClockCase{"ScaledTriple", 3, false, 20},
                                           ClockCase{"ScaledOneAndHalf", 1.5f, false, 40},
                                           ClockCase{"UnscaledWhileSlow", 0.5f, true, 60},
                                           ClockCase{"UnscaledWhilePaused", 0, true, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenManagerTest, ScaledTweenStandsStillAtTimeScaleZero) {
    FloatTo(10, 1.0f).SetEase(Ease::Linear);
    app.StepFrames(30);
    app.time().SetTimeScale(0);
    app.StepFrames(120);
    // 30 frames of a 1 s tween give 5, and the 120 paused frames add nothing. The remaining 30
    // frames then finish it, so no time is made up after the pause.
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    app.time().SetTimeScale(1);
    app.StepFrames(30);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

// 0.5 s is 30 frames counted from the creation, so the five frames that ran before must not
// shorten the tween: it is unfinished after 29 and done after 30.
TEST_F(TweenManagerTest, TweenMadeDuringAFrameStartsCountingOnTheNextFrame) {
    app.StepFrames(5);
    FloatTo(10, 0.5f).SetEase(Ease::Linear);
    app.StepFrames(29);
    EXPECT_LT(value, 10.0f);
    app.Step();
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenManagerTest, StartValueIsReadWhenTheDelayEnds) {
    FloatTo(10, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    app.StepFrames(15);
    EXPECT_EQ(value, 0.0f);
    value = 4;  // changed during the delay: the tween starts from here
    // 15 frames use up the rest of the 0.5 s delay and 30 more play half of the tween: 4 + (10 -
    // 4) / 2 = 7. A start read at creation would give 5.
    app.StepFrames(15 + 30);
    EXPECT_NEAR(value, 7.0f, 1e-3f);
    app.StepFrames(30);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenManagerTest, RelativeEndIsAnOffsetFromTheStart) {
    auto* go = GameObject::Create("mover");
    go->transform().SetLocalPosition({1, 2, 3});
    tweens.LocalMove(go->transform(), {0, -8, 0}, 0.1f).SetRelative();
    app.StepSeconds(0.2);
    // The end is start plus offset: (1, 2, 3) + (0, -8, 0) = (1, -6, 3).
    EXPECT_TRUE(Vector3::Approximately(go->transform().localPosition(), {1, -6, 3}));
}

TEST_F(TweenManagerTest, TransformTweensReachTheirEnds) {
    auto* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    auto* go = GameObject::Create("child", parent);
    tweens.Move(go->transform(), {12, 1, 0}, 0.5f);
    tweens.Scale(go->transform(), 1.2f, 0.25f).SetEase(Ease::OutBack);
    tweens.LocalRotate(go->transform(), {0, 90, 0}, 0.5f);
    app.StepSeconds(0.5);
    EXPECT_TRUE(Vector3::Approximately(go->transform().position(), {12, 1, 0}));
    // Move works in world space. With the parent at x = 10, world (12, 1, 0) is local (2, 1, 0).
    EXPECT_TRUE(Vector3::Approximately(go->transform().localPosition(), {2, 1, 0}));
    // OutBack goes past its end on the way, but the tween must still settle on exactly 1.2 on all
    // three axes.
    EXPECT_TRUE(Vector3::Approximately(go->transform().localScale(), {1.2f, 1.2f, 1.2f}));
    EXPECT_NEAR(go->transform().localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TweenManagerTest, RotateBeyond360TurnsThroughTheGivenAngles) {
    auto* fast = GameObject::Create("fast");
    auto* spin = GameObject::Create("spin");
    std::vector<float> spinY;
    tweens.Rotate(fast->transform(), {0, 350, 0}, 1.0f).SetEase(Ease::Linear);
    tweens.Rotate(spin->transform(), {0, 350, 0}, 1.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    app.StepSeconds(0.5);
    // The short way to 350 is 10 degrees backwards; the long way passes 175.
    float fastY = fast->transform().eulerAngles().y;
    // Half of the 10 degrees backwards is -5, which reads as 355 because the angle is reported
    // from 0 up to 360.
    EXPECT_NEAR(fastY, 355.0f, 1e-2f);
    EXPECT_NEAR(spin->transform().eulerAngles().y, 175.0f, 1e-2f);
}

struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    double at;  // seconds, for a linear 0 -> 10 tween of 1 s
    float expected;
};

class TweenLoopTest : public TweenManagerTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValueFollowsTheLoopType) {
    const LoopCase& c = GetParam();
    FloatTo(10, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    app.StepSeconds(c.at);
    EXPECT_NEAR(value, c.expected, 1e-3f);
}

// Restart at 1.5 s is half way through its second run, so 5. Yoyo at 1.25 s has come back a
// quarter, so 7.5, and an even number of loops ends at the start. Incremental adds 10 for each
// finished loop: at 2.5 s, 2 * 10 + 5 = 25. A loop count of -1 repeats without end.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(LoopCase{"RestartMidSecondLoop", LoopType::Restart, 3, 1.5, 5},
                      LoopCase{"RestartEndsAtEnd", LoopType::Restart, 3, 4.0, 10},
                      LoopCase{"YoyoGoesBack", LoopType::Yoyo, 2, 1.25, 7.5f},
                      LoopCase{"YoyoEndsAtStart", LoopType::Yoyo, 2, 3.0, 0},
                      LoopCase{"IncrementalAddsUp", LoopType::Incremental, 3, 2.5, 25},
                      LoopCase{"EndlessYoyo", LoopType::Yoyo, -1, 101.5, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenManagerTest, EachLoopEndIsReportedAndCompletionOnce) {
    int steps = 0, completes = 0;
    FloatTo(1, 0.5f).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    app.StepSeconds(3);
    // The last loop reports its step as well as the completion, so three loops give three steps.
    // Running 3 s for 1.5 s of tween shows that neither callback repeats afterwards.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenManagerTest, KillByHandleLeavesTheValueWhereItIs) {
    bool completed = false, killed = false;
    auto h = FloatTo(10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    // The handle still reaches the running tween after the chain that made it, so callbacks can be
    // added later. A plain Kill runs OnKill but not OnComplete.
    h.OnKill([&] { killed = true; });
    app.StepFrames(30);
    h.Kill();
    app.StepFrames(60);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(h.IsActive());
    h.SetEase(Ease::OutBack).Kill(true);  // a dead handle does nothing
    EXPECT_NEAR(value, 5.0f, 1e-4f);
}

TEST_F(TweenManagerTest, KillWithCompleteJumpsToTheEnd) {
    bool completed = false;
    auto h = FloatTo(10, 1.0f).OnComplete([&] { completed = true; });
    app.StepFrames(3);
    // Kill(true) writes the end value and runs OnComplete inside the call, with no further step
    // needed.
    h.Kill(true);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenManagerTest, KillByTargetTakesOnlyThatTargetsTweens) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    tweens.LocalMove(a->transform(), {5, 0, 0}, 1.0f);
    tweens.Scale(a->transform(), 2.0f, 1.0f);
    tweens.LocalMove(b->transform(), {5, 0, 0}, 1.0f);
    int tagged = 0;
    // An id is a pointer compared by address. A local variable will do as a tag, since its content
    // plays no part.
    FloatTo(3, 1.0f).SetId(&tagged);
    app.StepFrames(6);

    // Kill returns how many tweens it ended: the move and the scale of a, but not the tween of b
    // or the tagged one.
    EXPECT_EQ(tweens.Kill(&a->transform()), 2);
    EXPECT_FALSE(tweens.IsTweening(&a->transform()));
    EXPECT_TRUE(tweens.IsTweening(&b->transform()));
    EXPECT_TRUE(tweens.IsTweening(b));  // transform tweens are linked to their object
    EXPECT_EQ(tweens.Kill(&tagged, true), 1);
    EXPECT_FLOAT_EQ(value, 3.0f);
    Vector3 frozen = a->transform().localPosition();
    app.StepSeconds(1);
    EXPECT_EQ(a->transform().localPosition(), frozen);
    EXPECT_TRUE(Vector3::Approximately(b->transform().localPosition(), {5, 0, 0}));
}

// SetLink ties a tween or a sequence to an object's life. When the object goes, the tween ends
// silently: no setter, no OnComplete, no OnKill and no sequence callback runs.
TEST_F(TweenManagerTest, DestroyedTargetsTweensDieWithoutTouchingIt) {
    auto* go = GameObject::Create("fading");
    int sets = 0;
    bool anyCallback = false;
    tweens.To<float>([] { return 0.0f; }, [&](const float&) { ++sets; }, 1.0f, 1.0f)
        .SetLink(go)
        .OnComplete([&] { anyCallback = true; })
        .OnKill([&] { anyCallback = true; });
    auto seq = tweens.Sequence();
    seq.Append(tweens.LocalMove(go->transform(), {1, 0, 0}, 0.5f))
        .AppendCallback([&] { anyCallback = true; })
        .SetLink(go);
    app.StepFrames(10);
    int before = sets;
    Destroy(go);
    app.Step();  // the destroy happens at this frame's end
    // The count is taken after the step, not before it, because the tween may still write once in
    // the frame that ends with the destroy.
    int atDestroy = sets;
    app.StepSeconds(2);
    EXPECT_GT(before, 0);
    EXPECT_EQ(sets, atDestroy);
    EXPECT_FALSE(anyCallback);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenManagerTest, DelayedCallRunsOnceOnItsClock) {
    std::vector<int64_t> scaledFrames, unscaledFrames;
    tweens.DelayedCall(0.5f, [&] { scaledFrames.push_back(app.time().frameCount()); });
    tweens.DelayedCall(
        0.5f, [&] { unscaledFrames.push_back(app.time().frameCount()); }, true);
    app.time().SetTimeScale(0.5f);
    app.StepSeconds(2);
    // The unscaled call comes after 0.5 * 60 = 30 frames. The scaled one needs twice as many at
    // half speed. Comparing whole vectors also proves that each ran once.
    EXPECT_EQ(unscaledFrames, std::vector<int64_t>{30});
    EXPECT_EQ(scaledFrames, std::vector<int64_t>{60});
}

TEST_F(TweenManagerTest, SequencePlaysItsTimeLineInOrder) {
    auto* go = GameObject::Create("button");
    std::vector<std::string> log;
    auto seq = tweens.Sequence();
    // Join starts together with the move before it, so the line is: move 0 to 0.5 s, value 0 to
    // 0.25 s, pause up to 1 s, callback at 1 s, scale 1 to 1.5 s.
    seq.Append(tweens.LocalMove(go->transform(), {0, -8, 0}, 0.5f).SetEase(Ease::Linear))
        .Join(FloatTo(1, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback(
            [&] { log.push_back("callback@" + std::to_string(app.time().frameCount())); })
        .Append(tweens.Scale(go->transform(), 2.0f, 0.5f).SetEase(Ease::Linear))
        .OnComplete([&] { log.push_back("done@" + std::to_string(app.time().frameCount())); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);

    app.StepFrames(15);  // 0.25 s: the joined tween has ended, the move is half way
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(Vector3::Approximately(go->transform().localPosition(), {0, -4, 0}));
    app.StepFrames(44);
    EXPECT_TRUE(log.empty());
    app.Step();
    EXPECT_EQ(log, std::vector<std::string>{"callback@60"});
    // The scale step begins at the same moment as the callback, so on frame 60 it has made no
    // progress yet.
    EXPECT_EQ(go->transform().localScale(), Vector3::one());
    app.StepFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"callback@60", "done@90"}));
    EXPECT_TRUE(Vector3::Approximately(go->transform().localScale(), {2, 2, 2}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenManagerTest, RelativeStepsInASequenceStartFromWhereTheLastEnded) {
    // A pressed button: down 8 over 0.1 s, back up 8 at once, then the click.
    auto* button = GameObject::Create("button");
    button->transform().SetLocalPosition({0, 20, 0});
    std::vector<int64_t> clicks;
    auto seq = tweens.Sequence();
    seq.Append(tweens.LocalMove(button->transform(), {0, -8, 0}, 0.1f).SetRelative())
        .Append(tweens.LocalMove(button->transform(), {0, 8, 0}, 0).SetRelative())
        .AppendCallback([&] { clicks.push_back(app.time().frameCount()); });
    app.StepFrames(3);
    EXPECT_LT(button->transform().localPosition().y, 20.0f);
    app.StepFrames(10);
    EXPECT_TRUE(Vector3::Approximately(button->transform().localPosition(), {0, 20, 0}));
    // The press lasts 0.1 s, or 6 frames, and the jump back takes no time, so the click falls on
    // frame 6.
    EXPECT_EQ(clicks, std::vector<int64_t>{6});
}

TEST_F(TweenManagerTest, RestartingSequencePutsChildrenBackEachLoop) {
    auto* dot = GameObject::Create("dot");
    int callbacks = 0;
    auto seq = tweens.Sequence();
    seq.Append(tweens.Scale(dot->transform(), 1.3f, 0.5f).SetEase(Ease::Linear))
        .Append(tweens.Scale(dot->transform(), 1.0f, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0, [&] { ++callbacks; })
        .SetLoops(-1);
    // Frames 15, 45 and 75 are 0.25, 0.75 and 1.25 s, the middle of growing, shrinking and growing
    // again, so each reads 1.15. For the third to hold, the loop must put the scale back to 1
    // first.
    app.StepFrames(15);
    EXPECT_NEAR(dot->transform().localScale().x, 1.15f, 1e-4f);
    app.StepFrames(30);
    EXPECT_NEAR(dot->transform().localScale().x, 1.15f, 1e-4f);
    app.StepFrames(30);  // 1.25 s: second loop, growing again
    EXPECT_NEAR(dot->transform().localScale().x, 1.15f, 1e-4f);
    // The callback at time 0 runs once at the start of each loop, and two loops have begun by 1.25
    // s.
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(tweens.Kill(&dot->transform()), 0);  // children belong to the sequence
    seq.Kill();
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, YoyoSequencePlaysBackwards) {
    std::vector<float> seen;
    auto seq = tweens.Sequence();
    seq.Append(FloatTo(10, 1.0f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    app.StepSeconds(1.5);
    // Half way through the second loop the value is 5 in either direction; the 0 at the end is
    // what shows that the sequence ran backwards.
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    app.StepSeconds(0.5);
    EXPECT_NEAR(value, 0.0f, 1e-4f);
}

TEST_F(TweenManagerTest, AppendingADeadTweenIsAnError) {
    auto h = FloatTo(1, 0.1f);
    h.Kill();
    app.Step();
    auto seq = tweens.Sequence();
    // A sequence takes over live tweens only, so a handle whose tween has been killed is refused
    // with an exception.
    EXPECT_THROW(seq.Append(h), std::invalid_argument);
}

TEST_F(TweenManagerTest, TaskEndsWhenTheTweenCompletesOrIsKilled) {
    auto done = FloatTo(1, 0.5f).AsTask();
    auto killedHandle = FloatTo(1, 5.0f);
    auto killed = killedHandle.AsTask();
    app.StepFrames(29);
    EXPECT_FALSE(done.IsCompleted());
    app.Step();
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_FALSE(killed.IsCompleted());
    killedHandle.Kill();
    // Killing ends the task at once, without a step. Code that awaits such a task therefore can't
    // take its end as proof that the tween reached its end value.
    EXPECT_TRUE(killed.IsCompleted());
}

TEST_F(TweenManagerTest, RoutineWaitsForTheTweenToComplete) {
    struct Filler : Component {
        TweenHandle fill;
        int64_t resumedAt = -1;
        Routine FillRt() {
            co_await fill.WaitForCompletion();
            resumedAt = Application::Current().time().frameCount();
        }
    };
    auto* c = GameObject::Create("bar")->AddComponent<Filler>();
    // The handle must be set before the routine starts, because FillRt waits on whatever fill
    // holds at that moment.
    c->fill = FloatTo(1, 0.5f);
    c->StartRoutine(c->FillRt());
    app.StepFrames(30);
    EXPECT_EQ(c->resumedAt, -1);  // the tween ends after this frame's routines
    app.Step();
    // The tween ends on frame 30, after that frame's routines have run, so the waiting routine
    // goes on in frame 31.
    EXPECT_EQ(c->resumedAt, 31);
}

// The exception must not escape from the step or stop the manager's other tweens. The throwing
// tween is removed too, which leaves the active count at 0.
TEST_F(TweenManagerTest, ThrowingCallbackKillsOnlyItsTween) {
    FloatTo(1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    float other = 0;
    tweens.To<float>([&] { return other; }, [&](const float& v) { other = v; }, 2.0f, 0.2f);
    app.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(other, 2.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, CurveEaseShapesTheProgress) {
    // Holds at 0 for the first half, then rises linearly.
    TweenCurve curve({{0, 0, 0, 0}, {0.5f, 0, 0, 2}, {1, 1, 2, 0}});
    FloatTo(10, 1.0f).SetEase(curve);
    app.StepFrames(30);
    // At 0.5 s the curve is still at its second key, value 0. At 0.75 s it is half way up the
    // slope of 2, so 0.5 * 10 = 5.
    EXPECT_NEAR(value, 0.0f, 1e-4f);
    app.StepFrames(15);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(TweenManagerTest, CallbackAtTheVeryEndOfASequenceRuns) {
    struct Case {
        std::vector<float> steps;
    };
    // The callback sits at the sum of the step lengths, which is also the sequence's end. Sums
    // such as 0.2 + 0.25 + 0.35 are rounded in float, and the callback must not be lost when the
    // two times differ by that rounding.
    for (Case c : {Case{{0.5f}}, Case{{0.3f, 0.3f}}, Case{{0.2f, 0.25f, 0.35f}}}) {
        int calls = 0;
        bool completed = false;
        auto seq = tweens.Sequence();
        for (float d : c.steps) seq.Append(FloatTo(1, d));
        seq.AppendCallback([&] { ++calls; }).OnComplete([&] { completed = true; });
        // 2 s outlasts the longest case, 0.8 s, so each sequence ends before the locals its
        // callbacks refer to go out of scope.
        app.StepSeconds(2);
        EXPECT_TRUE(completed) << c.steps.size() << " steps";
        EXPECT_EQ(calls, 1) << c.steps.size() << " steps";
    }
}

}  // namespace
}  // namespace engine
