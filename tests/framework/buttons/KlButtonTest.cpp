/*
 * Checks the click lock that KlButtons share: a tap that is accepted shuts out clicks on every
 * such button for a short stretch of real time. The lock is static, so it outlives a single
 * button, and the fixture resets it before each test. Around it the tests cover the animated
 * variants, which hold the action back until their movement ends, and the ways a click can run
 * into the lock: a second tap, a forwarded click, a throwing listener and a button destroyed
 * midway.
 */
#include "framework/buttons/KlButton.h"

#include <gtest/gtest.h>

#include "../popups/PopupFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "framework/buttons/AnimatedButton.h"
#include "framework/buttons/AnimatedScaleButton.h"
#include "framework/buttons/ButtonPrefabs.h"

namespace ramparion {
namespace {

class KlButtonTest : public test::PopupFixture {
  protected:
    KlButtonTest() {
        canvas = engine::GameObject::Create("Screen");
        canvas->AddComponent<engine::Canvas>();
    }

    // The buttons are 160 wide, so at x = -200 and x = 200 they span -280..-120 and 120..280 and
    // cannot cover each other. The counting listener is added first, ahead of those a test adds,
    // and keeps the raw pointer, so the counter must outlive the last click.
    template <class T = KlButton>
    T* Make(const std::string& name, float x, int* clicks) {
        auto* button = ButtonPrefabs::MakeButton<T>(name, canvas, {0.5f, 0.5f}, {x, 0}, {160, 60},
                                                    engine::Color::white(), name);
        button->onClick().Add([clicks] { ++*clicks; });
        Layout();
        return button;
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(KlButtonTest, TwoButtonsWithinTheLockOnlyTheFirstActs) {
    int a = 0, b = 0;
    Make("A", -200, &a);
    Make("B", 200, &b);
    driver.Tap("A");
    driver.Tap("B");  // two frames after A: well inside 0.1 s
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(KlButton::IsHandlingClick());
    app.StepSeconds(0.1);
    EXPECT_FALSE(KlButton::IsHandlingClick());
    driver.Tap("B");
    EXPECT_EQ(b, 1);
}

TEST_F(KlButtonTest, TheLockCountsRealTimeEvenWhenPaused) {
    int a = 0;
    Make("A", 0, &a);
    // With game time stopped, the second tap can count only if the lock runs on real time.
    app.time().SetTimeScale(0);
    driver.Tap("A");
    app.StepSeconds(0.1);
    driver.Tap("A");
    EXPECT_EQ(a, 2);
}

TEST_F(KlButtonTest, AnimatedScaleButtonActsOnceAfterItsBounce) {
    int clicks = 0;
    auto* button = Make<AnimatedScaleButton>("Bounce", 0, &clicks);
    driver.Tap("Bounce");
    // The tap has been accepted, but the listener waits for the bounce to end.
    EXPECT_EQ(clicks, 0);
    app.StepSeconds(0.1);
    EXPECT_GT(button->transform().localScale().x, 1.0f);
    driver.Tap("Bounce");  // still inside its 0.25 s lock
    // Brings the total to about 0.3 s, past the bounce. A count of 2 would mean the tap at 0.1 s
    // had been queued instead of dropped.
    app.StepSeconds(0.2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
}

TEST_F(KlButtonTest, AnimatedButtonDipsAndComesBack) {
    int clicks = 0;
    auto* button = Make<AnimatedButton>("Dip", 0, &clicks);
    const float home = button->transform().localPosition().y;
    driver.Tap("Dip");
    app.StepSeconds(0.05);
    EXPECT_LT(button->transform().localPosition().y, home);
    EXPECT_EQ(clicks, 0);
    // At about 0.15 s the dip is over: the action has run and y is back at its starting value,
    // with no drift left behind.
    app.StepSeconds(0.1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button->transform().localPosition().y, home);
}

TEST_F(KlButtonTest, DestroyedDuringItsAnimationTheActionNeverRuns) {
    int clicks = 0;
    auto* button = Make<AnimatedScaleButton>("Bounce", 0, &clicks);
    driver.Tap("Bounce");
    // The action is still pending here. The button must take it along when it goes, yet the shared
    // lock still has to end, or no other button would respond again.
    engine::Destroy(button->gameObject());
    app.StepSeconds(0.4);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(KlButton::IsHandlingClick());
}

TEST_F(KlButtonTest, ForwardedClickReachesItsTargetInsideTheLock) {
    int mask = 0, target = 0;
    auto* maskButton = Make("Mask", -200, &mask);
    auto* targetButton = Make("Target", 200, &target);
    // This listener runs while Mask holds the lock, where an ordinary click on Target would be
    // dropped; ForwardClick is the way through.
    maskButton->onClick().Add([targetButton] { KlButton::ForwardClick(*targetButton); });
    driver.Tap("Mask");
    EXPECT_EQ(mask, 1);
    EXPECT_EQ(target, 1);
}

TEST_F(KlButtonTest, FailingListenerIsLoggedAndTheLockStillEnds) {
    int broken = 0, other = 0;
    auto* brokenButton = Make("Broken", -200, &broken);
    Make("Other", 200, &other);
    // Added after the counting listener, so `broken` reaches 1 before the throw. The exception
    // must end as an error in the log and not escape from Tap().
    brokenButton->onClick().Add([] { throw std::runtime_error("no such screen"); });
    engine::LogCapture logs;
    driver.Tap("Broken");
    EXPECT_EQ(broken, 1);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "no such screen"));
    app.StepSeconds(0.1);
    EXPECT_FALSE(KlButton::IsHandlingClick());
    driver.Tap("Other");
    EXPECT_EQ(other, 1);
}

TEST_F(KlButtonTest, ListenerClickingAnotherButtonIsDropped) {
    int outer = 0, inner = 0;
    auto* innerButton = Make("Inner", 200, &inner);
    auto* outerButton = Make("Outer", -200, &outer);
    outerButton->onClick().Add([innerButton] {
        engine::PointerEventData data;
        // Calls the click handler directly, without ForwardClick, so it meets the lock that Outer
        // took for its own click.
        innerButton->OnPointerClick(data);
    });
    driver.Tap("Outer");
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
}

}  // namespace
}  // namespace ramparion
