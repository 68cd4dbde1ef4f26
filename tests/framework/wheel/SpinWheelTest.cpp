/*
 * Tests a prize wheel that draws a slot, spins a random number of whole turns and stops with that
 * slot's angle. The draw and the spin are separate calls: SetResultOfSpin picks the slot, and
 * StartSpinWheel turns the disc towards it. The random time serves both as the number of turns and
 * as the duration in seconds, so the final angle can be computed from it and the slot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../widgets/WidgetFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/wheel/SpinWheel.h"
#include "framework/wheel/WheelPrefabs.h"

namespace ramparion {
namespace {

class SpinWheelTest : public test::WidgetFixture {
  protected:
    // The slot count comes from the length of prize, and its contents don't matter here. The frame
    // stepped at the end lets the component start before it is used.
    SpinWheel* Wheel(int slots) {
        auto* wheel = engine::GameObject::Create("Wheel", screen)->AddComponent<SpinWheel>();
        auto* disc = engine::GameObject::Create("Spin", wheel->gameObject());
        wheel->spin = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(disc));
        wheel->prize.assign(static_cast<size_t>(slots), 0);
        // A curve that overshoots in the middle: the end must not depend on it.
        wheel->animationCurves = {
            engine::TweenCurve({{0, 0, 0, 0}, {0.5f, 1.3f, 0, 0}, {1, 1, 0, 0}})};
        driver.StepFrames(1);
        return wheel;
    }
    // Runs the spin to its end; returns how many times it announced the end.
    int SpinToEnd(SpinWheel& wheel) {
        int completed = 0;
        wheel.OnSpinCompleted.Add([&] { ++completed; });
        wheel.StartSpinWheel();
        // Stops after 360 frames, six seconds, so a wheel that never finishes fails the test
        // instead of hanging it. The longest spin takes five.
        for (int i = 0; i < 60 * 6 && wheel.Spinning(); ++i) driver.StepFrames(1);
        // The listener refers to a local variable, so it has to go before this function returns.
        wheel.OnSpinCompleted.Clear();
        return completed;
    }
    static float Wrapped(float degrees) {
        // fmod keeps the sign, so negative angles need a turn added: -1665 leaves -225, which
        // becomes 135.
        float a = std::fmod(degrees, 360.0f);
        return a < 0 ? a + 360.0f : a;
    }
};

TEST_F(SpinWheelTest, SlotAngleUsesIntegerDivision) {
    // 360 / 7 is cut to 51, and no slots at all gives 0 rather than a division by zero.
    const std::pair<int, float> cases[] = {{8, 45}, {7, 51}, {6, 60}, {1, 360}, {0, 0}};
    for (const auto& [slots, angle] : cases)
        EXPECT_EQ(Wheel(slots)->AnglePerItem(), angle) << slots;
}

TEST_F(SpinWheelTest, WheelStopsOnTheDrawnSlotAfterWholeTurns) {
    SpinWheel* wheel = Wheel(8);
    for (int slot : {3, 0, 7}) {
        SCOPED_TRACE(slot);
        // Starting a spin doesn't draw again, so the slot pinned here is the one the wheel stops
        // on.
        wheel->SetResultOfSpin();
        // Pin the drawn slot so the expected angle is known.
        while (wheel->ItemNumber() != slot) wheel->SetResultOfSpin();
        ASSERT_EQ(SpinToEnd(*wheel), 1);
        // Read after the spin, because the number of turns is chosen when it starts.
        const int turns = wheel->RandomTime();
        ASSERT_TRUE(turns == 4 || turns == 5);
        // For slot 3 and four turns: -1440 - 45 * 5 = -1665, which wraps to 135 = 45 * 3. Slot 0
        // goes one full turn further and wraps to 0. The angle doesn't build up over successive
        // spins.
        EXPECT_FLOAT_EQ(wheel->Angle(), -360.0f * turns - 45.0f * (8 - slot));
        EXPECT_NEAR(Wrapped(wheel->spin->transform().localEulerAngles().z), Wrapped(45.0f * slot),
                    1e-3f);
    }
}

TEST_F(SpinWheelTest, EightSlotsFourSecondsSlotThreeEndsAtMinus1665) {
    SpinWheel* wheel = Wheel(8);
    // Retry the draw of the duration until a four-second spin comes up.
    for (int attempt = 0; attempt < 20; ++attempt) {
        while (wheel->ItemNumber() != 3) wheel->SetResultOfSpin();
        SpinToEnd(*wheel);
        if (wheel->RandomTime() == 4) break;
    }
    ASSERT_EQ(wheel->RandomTime(), 4);
    EXPECT_FLOAT_EQ(wheel->Angle(), -1665.0f);
    EXPECT_NEAR(Wrapped(wheel->Angle()), 135.0f, 1e-3f);
}

TEST_F(SpinWheelTest, SecondStartDuringASpinIsIgnored) {
    SpinWheel* wheel = Wheel(6);
    int completed = 0;
    wheel->OnSpinCompleted.Add([&] { ++completed; });
    wheel->StartSpinWheel();
    // Taken before the second start, so it is the duration of the spin that must survive.
    const int duration = wheel->RandomTime();
    driver.StepFrames(30);
    wheel->StartSpinWheel();
    // With the 30 frames already run, this goes well past the first spin's end. A second spin
    // would show up as another completion.
    driver.StepSeconds(duration + 0.5);
    EXPECT_FALSE(wheel->Spinning());
    EXPECT_EQ(completed, 1);
}

TEST_F(SpinWheelTest, SpinStandsStillAtTimeScaleZero) {
    SpinWheel* wheel = Wheel(8);
    wheel->StartSpinWheel();
    driver.StepFrames(10);
    app.time().SetTimeScale(0);
    // The frame's advance was counted before the clock stopped.
    driver.StepFrames(1);
    const float held = wheel->Angle();
    // Ten seconds of frames, twice the longest spin, so a wheel running on unscaled time would
    // have finished.
    driver.StepFrames(600);
    EXPECT_TRUE(wheel->Spinning());
    EXPECT_FLOAT_EQ(wheel->Angle(), held);
    app.time().SetTimeScale(1);
}

TEST_F(SpinWheelTest, DrawCoversEverySlotAndOnlyThem) {
    SpinWheel* wheel = Wheel(5);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 500; ++i) {
        const int slot = wheel->SetResultOfSpin();
        // Fatal, because the slot is used as an index just below.
        ASSERT_GE(slot, 0);
        ASSERT_LT(slot, 5);
        ++seen[static_cast<size_t>(slot)];
    }
    // With 500 draws over five slots, a fair draw practically cannot miss one.
    for (int count : seen) EXPECT_GT(count, 0);
}

TEST_F(SpinWheelTest, PrefabWheelSpinsToItsSlotEvenInItsFirstFrame) {
    auto* wheel = Build<SpinWheel>(WheelPrefabs::kSpinWheel);
    while (wheel->ItemNumber() != 2) wheel->SetResultOfSpin();
    EXPECT_EQ(SpinToEnd(*wheel), 1);
    EXPECT_EQ(wheel->AnglePerItem(), 360.0f / WheelPrefabs::kSlotCount);
    // Slot 2 at 45 degrees a slot is 90.
    EXPECT_NEAR(Wrapped(wheel->Angle()), 90.0f, 1e-3f);
}

}  // namespace
}  // namespace ramparion
