/*
 * Steps an application frame by frame under a fake clock and checks what a countdown label shows,
 * when it hides and when it reports completion. The fixture puts the countdown component on a
 * parent object and its text on a child, so hiding can be read from the child's active flag.
 * Countdowns are built from a number of seconds and the fake clock's current time, so advancing
 * that clock by hand imitates time spent away from the app. A counter fed by the completion event
 * separates a countdown that ran out from one that was only hidden.
 */
#include "framework/CountdownTextUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "engine/ui/Text.h"

namespace ramparion {
namespace {

using engine::TimeSpan;

class CountdownTextUITest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The clock is installed process-wide before the component exists, and the tests keep the
        // same object so that they can advance it later.
        engine::Clock::SetCurrent(clock);
        auto* root = engine::GameObject::Create("AdsButton");
        ui = root->AddComponent<CountdownTextUI>();
        text = engine::GameObject::Create("Countdown", root)->AddComponent<engine::Text>();
        ui->txtCountdown = text;
        ui->OnCountdownCompleted.Add([this] { ++completed; });
    }
    // Without this reset the fake clock would stay current for tests that run afterwards.
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }

    TimeCountdown Left(int32_t seconds) const {
        return TimeCountdown::Create(seconds, clock->UtcNowOffset());
    }
    bool TextShown() const { return text->gameObject()->activeSelf(); }
    // Steps to the middle of the n-th real second after the start.
    void ToMiddleOfSecond(int n) {
        // A second is 60 frames here, so n = 2 means frame 2 * 60 + 30 = 150. Stopping half way
        // through a second keeps the checks away from the frame where the label changes.
        const int64_t target = n * 60 + 30;
        // Only the difference from the frames already run is stepped, so calls within a test must
        // use rising values of n, and frames stepped directly on the app are not counted.
        app.StepFrames(target - stepped);
        stepped = target;
    }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        engine::DateTime(2026, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc));
    engine::Application app;
    CountdownTextUI* ui = nullptr;
    engine::Text* text = nullptr;
    int completed = 0;
    int64_t stepped = 0;
};

TEST_F(CountdownTextUITest, TicksDownThenHidesThenCompletes) {
    app.time().SetTimeScale(0);  // real time: the battle speed does not matter
    // Init writes the first text and shows the label at once, before any frame has run.
    ui->Init(Left(3));
    EXPECT_TRUE(TextShown());
    EXPECT_EQ(text->text(), "00:00:03");
    EXPECT_TRUE(ui->IsCountdowning());

    struct Step {
        int second;
        bool shown;
        std::string text;
        int completed;
        bool counting;
    };
    // With three seconds left the label hides in second 3, but completion follows only in second
    // 4, and the countdown still counts as running in between. The row for second 8 shows that
    // completion is not raised again.
    for (const Step& s :
         {Step{0, true, "00:00:03", 0, true}, Step{1, true, "00:00:02", 0, true},
          Step{2, true, "00:00:01", 0, true}, Step{3, false, "00:00:01", 0, true},
          Step{4, false, "00:00:01", 1, false}, Step{8, false, "00:00:01", 1, false}}) {
        ToMiddleOfSecond(s.second);
        EXPECT_EQ(TextShown(), s.shown) << "second " << s.second;
        EXPECT_EQ(text->text(), s.text) << "second " << s.second;
        EXPECT_EQ(completed, s.completed) << "second " << s.second;
        EXPECT_EQ(ui->IsCountdowning(), s.counting) << "second " << s.second;
    }
}

// The shortest running case keeps the same gap: hidden at frame 90, completed by frame 150.
TEST_F(CountdownTextUITest, ExactlyOneSecondLeftStillCompletes) {
    ui->Init(Left(1));
    EXPECT_EQ(text->text(), "00:00:01");
    ToMiddleOfSecond(0);
    EXPECT_TRUE(TextShown());
    ToMiddleOfSecond(1);
    EXPECT_FALSE(TextShown());
    EXPECT_EQ(completed, 0);
    ToMiddleOfSecond(2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(ui->IsCountdowning());
}

TEST_F(CountdownTextUITest, DaysAreNotShown) {
    // 25 hours is one day and one hour, and the day part is dropped from the text, leaving
    // 01:00:00.
    ui->Init(Left(25 * 3600));
    EXPECT_EQ(text->text(), "01:00:00");
    ui->SetTimeUntilNextRefresh(TimeSpan::FromSeconds(3599));
    EXPECT_EQ(text->text(), "00:59:59");
}

TEST_F(CountdownTextUITest, InitWithNothingLeftOnlyHides) {
    // Both zero and a negative remainder hide the label without starting a routine, so the 300
    // frames stepped below raise no completion.
    for (const int32_t seconds : {0, -30}) {
        ui->Init(Left(seconds));
        EXPECT_FALSE(TextShown());
        EXPECT_FALSE(ui->IsCountdowning());
    }
    app.StepFrames(300);
    EXPECT_EQ(completed, 0);
}

TEST_F(CountdownTextUITest, RegainingFocusResynchronisesWithTheClock) {
    ui->Init(Left(100));
    ToMiddleOfSecond(0);
    // Only the clock jumps, so the label keeps its old value until focus returns; then 100 - 40 =
    // 60 seconds gives 00:01:00.
    clock->Advance(TimeSpan::FromSeconds(40));  // the app was away
    app.PostFocus(false);
    app.Step();
    EXPECT_EQ(text->text(), "00:01:40") << "losing focus does nothing";
    app.PostFocus(true);
    app.Step();
    EXPECT_EQ(text->text(), "00:01:00");
}

TEST_F(CountdownTextUITest, RegainingFocusAfterTheEndHidesWithoutCompleting) {
    ui->Init(Left(5));
    // The clock is now 55 seconds past the end. The countdown is dropped on focus instead of being
    // finished late, so listeners hear nothing.
    clock->Advance(TimeSpan::FromSeconds(60));
    app.PostFocus(true);
    app.Step();
    EXPECT_FALSE(TextShown());
    EXPECT_FALSE(ui->IsCountdowning());
    app.StepFrames(600);
    EXPECT_EQ(completed, 0);
}

TEST_F(CountdownTextUITest, StopHidesAndNeverCompletes) {
    ui->Init(Left(2));
    ToMiddleOfSecond(0);
    ui->StopCountdowning();
    EXPECT_FALSE(TextShown());
    EXPECT_FALSE(ui->IsCountdowning());
    app.StepFrames(600);
    EXPECT_EQ(completed, 0);
}

TEST_F(CountdownTextUITest, ResetRestartsInsteadOfRunningTwice) {
    ui->Init(Left(2));
    ToMiddleOfSecond(0);
    ui->ResetCountdown();  // the old routine must stop
    app.StepFrames(600);
    // Two routines running side by side would have raised the count to 2.
    EXPECT_EQ(completed, 1);
}

TEST_F(CountdownTextUITest, TextOnTheSameObjectIsDisabledNotDeactivated) {
    auto* go = engine::GameObject::Create("Inline");
    auto* inlineUi = go->AddComponent<CountdownTextUI>();
    auto* inlineText = go->AddComponent<engine::Text>();
    inlineUi->txtCountdown = inlineText;
    int done = 0;
    inlineUi->OnCountdownCompleted.Add([&] { ++done; });
    inlineUi->Init(Left(1));
    // 150 frames are 2.5 seconds, enough for hiding after one second and completing after two.
    // Completion still arrives because the object stays active and only its text component is
    // switched off.
    app.StepFrames(150);
    EXPECT_FALSE(inlineText->enabled());
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace ramparion
