/*
 * Checks when a return from the background restarts the game and how that restart looks. Each test
 * boots through the fixture, posts pause or focus events, and moves the fake wall clock between
 * them to set the length of the stay. The fixture's passes list, which holds one entry after the
 * boot, shows whether a new start-up pass began.
 */
#include "services/AppOpenFromBackgroundCheck.h"

#include <gtest/gtest.h>

#include "StartUpFixture.h"
#include "engine/core/TimeSpan.h"

namespace ramparion {
namespace {

class AppOpenFromBackgroundCheckTest : public test::StartUpFixture {
  protected:
    void SetUp() override { BootOk(); }
    AppOpenFromBackgroundCheck& check() { return AppOpenFromBackgroundCheck::Instance(); }
    // A frame follows each posted event so that the app handles the pause before the clock moves.
    // The count goes through milliseconds to keep fractions: 1800.5 becomes 1800500 ms.
    void Away(double seconds) {
        app.PostPause(true);
        Frame();
        clock->Advance(engine::TimeSpan::FromMilliseconds(static_cast<int64_t>(seconds * 1000)));
        app.PostPause(false);
        Frame();
    }
};

TEST_F(AppOpenFromBackgroundCheckTest, OnlyMoreThanHalfAnHourAwayRestarts) {
    struct Case {
        const char* name;
        std::vector<double> stays;
        bool restarts;
    };
    // The cases share one app, so the one that restarts it comes last.
    const std::vector<Case> cases = {
        {"exactly 1800 s", {1800}, false},
        {"29 min, then 2 min", {29 * 60, 2 * 60}, false},
        {"1800.5 s", {1800.5}, true},
    };
    for (const auto& c : cases) {
        const size_t before = passes.size();
        for (double stay : c.stays) Away(stay);
        app.StepSeconds(3);
        EXPECT_EQ(check().IsLoadAppLoading, c.restarts) << c.name;
        EXPECT_EQ(passes.size(), before + (c.restarts ? 1 : 0)) << c.name;
    }
}

TEST_F(AppOpenFromBackgroundCheckTest, TheRestartShowsTheOverlayForTwoRealSecondsThenReloads) {
    app.time().SetTimeScale(3);  // a fast battle was running
    Away(1800.5);
    ASSERT_TRUE(check().CanvasOverlay);
    EXPECT_TRUE(check().CanvasOverlay->activeInHierarchy());
    // Measured in unscaled time, since the scale starts at 3. The 5 s cap ends the loop if the
    // overlay never hides.
    const double shownAt = app.time().unscaledTime();
    while (check().CanvasOverlay->activeSelf() && app.time().unscaledTime() - shownAt < 5) Frame();
    EXPECT_NEAR(app.time().unscaledTime() - shownAt, 2.0, 2.5 / 60);
    EXPECT_FLOAT_EQ(app.time().timeScale(), 1.0f);
    ASSERT_TRUE(Finish().IsCompletedSuccessfully());
    EXPECT_EQ(passes.size(), 2u);
    EXPECT_EQ(app.scenes().activeSceneIndex(), AppLoading::HomeSceneBuildIndex);
    EXPECT_FALSE(GD_Common::Instance().IsFirstOpenApp);
}

TEST_F(AppOpenFromBackgroundCheckTest, OneReturnIsMeasuredOnceAndFocusCountsAsBackground) {
    // Losing focus, then minimising: two pauses; restoring and regaining focus: two resumes.
    app.PostFocus(false);
    app.PostPause(true);
    Frame();
    clock->Advance(engine::TimeSpan::FromSeconds(600));
    app.PostPause(false);
    Frame();
    // The first resume uses up the start time. Measured from the first pause, the second would see
    // 600 + 1500 = 2100 s and restart.
    EXPECT_FALSE(check().timeStartToBackground().has_value());
    clock->Advance(engine::TimeSpan::FromSeconds(1500));
    app.PostFocus(true);
    Frame();
    app.StepSeconds(3);
    EXPECT_FALSE(check().IsLoadAppLoading) << "the second resume has nothing to measure";

    app.PostFocus(false);
    Frame();
    clock->Advance(engine::TimeSpan::FromSeconds(1801));
    app.PostFocus(true);
    Frame();
    EXPECT_TRUE(check().IsLoadAppLoading);
    ASSERT_TRUE(Finish().IsCompletedSuccessfully());
}

}  // namespace
}  // namespace ramparion
