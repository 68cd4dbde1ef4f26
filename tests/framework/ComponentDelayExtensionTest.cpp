/*
 * Starts delayed actions on a host component and counts the frames stepped until they run. The
 * delays cover scaled game time, real time, a number of frames and a polled condition. Each runs
 * as a routine tied to its host, so the last tests also check when a routine ends and what cancels
 * it. One step is 1/60 of a real second, which turns seconds into expected frame counts.
 */
#include "framework/ComponentDelayExtension.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/MonoBehaviorExtension.h"

namespace ramparion {
namespace {

// Adds nothing of its own; the delays just need a component to run on.
class Host : public engine::Component {};

class DelayTest : public ::testing::Test {
  protected:
    engine::Application app;
    Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
    int fired = 0;
    ComponentDelayExtension::Action Count() {
        return [this] { ++fired; };
    }
    // Frames stepped until the action ran, at most `limit`.
    int64_t FramesUntilFired(int64_t limit) {
        // The counter must be zero on entry, or the first step already counts as a hit. A result
        // of -1 means the limit passed, and it fails the callers' lower bounds.
        for (int64_t frame = 1; frame <= limit; ++frame) {
            app.Step();
            if (fired > 0) return frame;
        }
        return -1;
    }
};

TEST_F(DelayTest, GameTimeDelayFollowsTheTimeScale) {
    struct Case {
        float timeScale;
        int64_t frames;  // a 1 s delay at 60 frames per real second
    };
    for (const Case c : {Case{1, 60}, Case{1.5f, 40}, Case{3, 20}}) {
        fired = 0;
        app.time().SetTimeScale(c.timeScale);
        ComponentDelayExtension::InvokeDelay(*host, 1.0f, Count());
        const int64_t frames = FramesUntilFired(200);
        EXPECT_GE(frames, c.frames) << "x" << c.timeScale;
        // At scale 1.5 a frame adds 1.5/60 s, so one second takes 40 frames. The extra frame
        // allows for rounding in the summed frame times.
        EXPECT_LE(frames, c.frames + 1) << "x" << c.timeScale;
    }
}

TEST_F(DelayTest, GameTimeDelayStandsStillAtTimeScaleZero) {
    app.time().SetTimeScale(0);
    ComponentDelayExtension::InvokeDelay(*host, 0.5f, Count());
    // These 120 frames are two real seconds, four times the delay, yet no game time passes.
    app.StepFrames(120);
    EXPECT_EQ(fired, 0);
    app.time().SetTimeScale(1);
    // Half a second is 30 frames, plus one for rounding.
    app.StepFrames(31);
    EXPECT_EQ(fired, 1);
}

TEST_F(DelayTest, RealtimeDelayIgnoresTheTimeScale) {
    for (const float scale : {0.0f, 1.0f, 3.0f}) {
        fired = 0;
        app.time().SetTimeScale(scale);
        ComponentDelayExtension::InvokeDelayRealtime(*host, 1.0f, Count());
        const int64_t frames = FramesUntilFired(200);
        EXPECT_GE(frames, 60) << scale;
        EXPECT_LE(frames, 61) << scale;
    }
}

TEST_F(DelayTest, FrameDelays) {
    ComponentDelayExtension::InvokeDelayFrame(*host, 0, Count());
    EXPECT_EQ(fired, 1) << "zero frames runs inside the call";
    // A negative count is treated like zero, and this second entry point behaves the same way.
    MonoBehaviorExtension::InvokeDelayFrame(*host, -3, Count());
    EXPECT_EQ(fired, 2);

    fired = 0;
    ComponentDelayExtension::InvokeDelayFrame(*host, 3, Count());
    EXPECT_EQ(FramesUntilFired(10), 3);
}

TEST_F(DelayTest, UntilAsksOncePerFrame) {
    int asked = 0;
    bool ready = false;
    ComponentDelayExtension::InvokeDelayUntil(
        *host,
        [&] {
            ++asked;
            return ready;
        },
        Count());
    app.StepFrames(3);
    EXPECT_EQ(fired, 0);
    const int askedBefore = asked;
    // Only a lower bound, which leaves room for an extra question when the routine starts. From
    // here on, one step must add exactly one.
    EXPECT_GE(askedBefore, 3);
    ready = true;
    app.Step();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(asked, askedBefore + 1);
}

// Without an action each routine still waits its full time and then ends quietly; the host's
// other delays go on.
TEST_F(DelayTest, MissingActionWaitsAndEnds) {
    const auto now = ComponentDelayExtension::InvokeDelayFrame(*host, 0, nullptr);
    EXPECT_FALSE(app.scheduler().IsRunning(now));
    const auto frames = ComponentDelayExtension::InvokeDelayFrame(*host, 3, nullptr);
    const auto game = ComponentDelayExtension::InvokeDelay(*host, 0.5f, nullptr);
    const auto real = ComponentDelayExtension::InvokeDelayRealtime(*host, 0.5f, nullptr);
    ComponentDelayExtension::InvokeDelay(*host, 0.5f, Count());
    app.StepFrames(2);
    EXPECT_TRUE(app.scheduler().IsRunning(frames));
    app.StepFrames(1);
    EXPECT_FALSE(app.scheduler().IsRunning(frames));
    EXPECT_TRUE(app.scheduler().IsRunning(game));
    EXPECT_TRUE(app.scheduler().IsRunning(real));
    // With the 3 frames already stepped this makes 33, past the 30 that half a second needs.
    app.StepFrames(30);
    EXPECT_FALSE(app.scheduler().IsRunning(game));
    EXPECT_FALSE(app.scheduler().IsRunning(real));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(app.scheduler().RunningCount(), 0u);
}

TEST_F(DelayTest, StoppedOrDeactivatedOrDestroyedNeverRuns) {
    auto handle = ComponentDelayExtension::InvokeDelay(*host, 0.1f, Count());
    host->StopRoutine(handle);
    app.StepFrames(20);
    EXPECT_EQ(fired, 0);

    ComponentDelayExtension::InvokeDelay(*host, 0.1f, Count());
    host->gameObject()->SetActive(false);
    // Reactivating the host must not revive a routine that deactivation has stopped.
    host->gameObject()->SetActive(true);
    // The delay is about 6 frames, so 20 would be ample for a surviving routine to fire.
    app.StepFrames(20);
    EXPECT_EQ(fired, 0);

    ComponentDelayExtension::InvokeDelayRealtime(*host, 0.1f, Count());
    // This case comes last because the host cannot be used again afterwards.
    engine::Destroy(host->gameObject());
    app.StepFrames(20);
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace ramparion
