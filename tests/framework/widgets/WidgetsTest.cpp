/*
 * Checks the small shared widgets by building them from their prefab addresses on the fixture's
 * screen, calling them as a screen would and reading their texts, sliders, alphas and positions.
 * Much of their work is spread over frames, so the tests often read a value right after the call
 * and again once the driver has stepped time. The exact moment of a change is therefore part of
 * what is checked: some effects must show at once, others by the end of the frame or after a
 * tween.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/resources/ResourceFrame.h"
#include "framework/resources/ResourcePrefabs.h"
#include "framework/widgets/AnimButtonHome.h"
#include "framework/widgets/AnimHelper.h"
#include "framework/widgets/DotNoticeUI.h"
#include "framework/widgets/DotWaitingText.h"
#include "framework/widgets/ProgressBar1.h"
#include "framework/widgets/ProgressBar2.h"
#include "framework/widgets/SliderWithButton.h"
#include "framework/widgets/StarsUI.h"
#include "framework/widgets/StarsUI2.h"
#include "framework/widgets/TopTitleUI.h"
#include "framework/widgets/WidgetPrefabs.h"
#include "framework/widgets/YouGotReward.h"

namespace ramparion {
namespace {

using W = WidgetPrefabs;

class WidgetsTest : public test::WidgetFixture {};

// Only the upper bound is enforced on the stored percent. A value of 1.5 is stored as 1, while
// -0.5 is kept and even printed, and just the slider stops it at 0.
TEST_F(WidgetsTest, PercentIsCappedAtOneButNotRaised) {
    struct Case {
        float value;
        float stored;
        const char* text;
    };
    // The text is rounded to a whole percent: 0.256 is 25.6 and reads "26%", though the stored
    // value keeps its fraction.
    const Case cases[] = {{1.5f, 1, "100%"},
                          {1, 1, "100%"},
                          {0.256f, 0.256f, "26%"},
                          {0, 0, "0%"},
                          {-0.5f, -0.5f, "-50%"}};
    auto* bar = Build<ProgressBar1>(W::kProgressBar1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        bar->SetPercent(c.value);
        EXPECT_FLOAT_EQ(bar->Percent(), c.stored);
        EXPECT_EQ(bar->textPercent->text(), c.text);
        // The slider's own range keeps it within 0..1.
        EXPECT_FLOAT_EQ(bar->slider->value(), c.stored < 0 ? 0 : c.stored);
    }
}

TEST_F(WidgetsTest, FillSlidesTheBarLinearlyAndLeavesThePercentAlone) {
    auto* bar = Build<ProgressBar1>(W::kProgressBar1);
    bar->SetPercent(0.1f);
    engine::Task<void> done = bar->FillValueAsync(0.9f, 1.0f);
    driver.StepSeconds(0.5);
    // Halfway through a linear fill from 0.1 to 0.9 the slider stands at 0.1 + 0.8 * 0.5 = 0.5. An
    // eased fill could pass here too, but the tolerance of 0.03 allows for less than 0.04 s of
    // travel.
    EXPECT_NEAR(bar->slider->value(), 0.5f, 0.03f);
    EXPECT_FALSE(done.IsCompleted());
    driver.StepSeconds(0.6);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_FLOAT_EQ(bar->slider->value(), 0.9f);
    // The fill moves the slider alone, so the percent and its text still hold what SetPercent
    // stored. Code that reads Percent() after a fill gets 0.1, not 0.9.
    EXPECT_FLOAT_EQ(bar->Percent(), 0.1f);
    EXPECT_EQ(bar->textPercent->text(), "10%");
}

TEST_F(WidgetsTest, LoadBarCapsAtTheTotalAndSlidesAfterTheFirstValue) {
    auto* bar = Build<ProgressBar2>(W::kProgressBar2);
    bar->SetTotalLoad(1500);
    EXPECT_EQ(bar->textTotalLoad->text(), "1,500");
    EXPECT_FLOAT_EQ(bar->slider->maxValue(), 1500);
    // The total must be set first, as it is the cap: 2000 is cut to 1500 in the value, the text
    // and the slider. Being the first load, it also puts the slider in place without a slide.
    bar->SetCurrentLoad(2000);
    EXPECT_FLOAT_EQ(bar->CurrentLoad(), 1500);
    EXPECT_EQ(bar->textCurrentLoad->text(), "1,500");
    EXPECT_FLOAT_EQ(bar->slider->value(), 1500);
    bar->SetCurrentLoad(300);
    EXPECT_EQ(bar->textCurrentLoad->text(), "300");
    // From the second load on, the text changes at once while the slider still stands at its old
    // 1500 and needs up to 0.3 s to reach 300.
    EXPECT_FLOAT_EQ(bar->slider->value(), 1500);
    driver.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(bar->slider->value(), 300);
    bar->HideText();
    EXPECT_FALSE(bar->gojTextWrp->activeSelf());
}

TEST_F(WidgetsTest, StarRowRefusesMoreStarsThanItHolds) {
    auto* row = Build<StarsUI>(W::kStarsUI);
    ASSERT_EQ(row->TotalStar(), W::kStarCount);
    try {
        row->SetTotalStar(6, true);
        FAIL() << "six stars on a row of five";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot set total star = 6 > 5");
    }
    // The refused call leaves the row as it was. An alpha still at 1 shows that the count is
    // checked before the row is hidden, since an accepted call drops the alpha to 0 at once.
    EXPECT_EQ(row->TotalStar(), 5);
    EXPECT_FLOAT_EQ(row->cg->alpha(), 1);
}

TEST_F(WidgetsTest, StarRowShrinksToItsTotalAtTheEndOfTheFrame) {
    auto* row = Build<StarsUI>(W::kStarsUI);
    row->SetTotalStar(3, true);
    // The row is made invisible while its surplus stars are still active, so the old layout is not
    // seen before the frame ends and the new one is in place.
    EXPECT_FLOAT_EQ(row->cg->alpha(), 0);
    EXPECT_TRUE(row->gojStars[4]->gameObject()->activeSelf());
    driver.StepFrames(1);
    EXPECT_FLOAT_EQ(row->cg->alpha(), 1);
    EXPECT_TRUE(row->gojStars[2]->gameObject()->activeSelf());
    EXPECT_FALSE(row->gojStars[3]->gameObject()->activeSelf());
    // The width follows the shown stars at 40 each: 3 * 40 = 120.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(row->gameObject())->rect().width, 120);

    row->SetStar(2);
    std::vector<bool> lit;
    for (const auto& star : row->gojStars) lit.push_back(star->IsActive());
    // Only the shown stars are touched.
    EXPECT_EQ(lit, (std::vector<bool>{true, true, false, false, false}));
}

// SetStar here decides how many stars are shown, whereas on the first row it lights some of those
// already shown. The change passes through the same hidden frame, and four stars give 4 * 40 =
// 160.
TEST_F(WidgetsTest, SecondStarRowShowsExactlyItsCount) {
    auto* row = Build<StarsUI2>(W::kStarsUI2);
    row->SetStar(4);
    EXPECT_FLOAT_EQ(row->cg->alpha(), 0);
    driver.StepFrames(1);
    EXPECT_FLOAT_EQ(row->cg->alpha(), 1);
    EXPECT_TRUE(row->gojStars[3]->gameObject()->activeSelf());
    EXPECT_FALSE(row->gojStars[4]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(row->gameObject())->rect().width, 160);
}

TEST_F(WidgetsTest, WaitingTextCyclesItsDotsEveryHalfSecond) {
    auto* dots = Build<DotWaitingText>(W::kDotWaitingText);
    std::vector<std::string> seen;
    // The cycle has four steps, with one, two, three and no dots, so five readings are needed to
    // see it wrap round to one dot.
    for (int i = 0; i < 5; ++i) {
        driver.StepSeconds(0.5);
        seen.push_back(dots->txt->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Waiting.", "Waiting..", "Waiting...", "Waiting",
                                              "Waiting."}));
    dots->gameObject()->SetActive(false);
    // Two half-second ticks pass while the object is inactive. Had the cycle gone on, the text
    // would have three dots by now.
    driver.StepSeconds(1);
    EXPECT_EQ(dots->txt->text(), "Waiting.");
    // Shown again: the base text is kept and the count starts over.
    dots->gameObject()->SetActive(true);
    // One tick tells both rules apart from their failures: a resumed count, or a base text read
    // back from the label with its dot, would give two dots here.
    driver.StepSeconds(0.5);
    EXPECT_EQ(dots->txt->text(), "Waiting.");
}

TEST_F(WidgetsTest, SliderButtonsStepByOneWithinTheRange) {
    auto* widget = Build<SliderWithButton>(W::kSliderWithButton);
    driver.StepFrames(1);
    std::vector<float> values;
    widget->OnValueChanged.Add([&](float v) { values.push_back(v); });
    widget->Init(1, 3, 2, true);
    EXPECT_EQ(widget->textMinValue->text(), "1");
    EXPECT_EQ(widget->textMaxValue->text(), "3");
    EXPECT_EQ(widget->textValue->text(), "2");
    // Drops whatever Init has raised, so that the list holds nothing but the changes made by the
    // buttons.
    values.clear();
    // Game buttons take one click at a time: each tap waits out the lock.
    auto tap = [&](engine::Button* button) {
        driver.Tap(button->gameObject());
        driver.StepSeconds(0.2);
    };
    tap(widget->btnIncrease.get());
    tap(widget->btnIncrease.get());
    EXPECT_FLOAT_EQ(widget->Value(), 3);
    // From 2 the first tap reaches the maximum of 3, and the second changes nothing and raises
    // nothing. The braces make a list with the single value 3, not three elements.
    EXPECT_EQ(values, std::vector<float>{3});
    tap(widget->btnDecrease.get());
    EXPECT_EQ(widget->textValue->text(), "2");
    EXPECT_EQ(values, (std::vector<float>{3, 2}));
}

// An owner whose reply the test sets beforehand. It is a component as well, so that it lives on a
// game object and can be destroyed together with it.
class FakeNotice : public engine::Component, public INotice {
  public:
    NoticeResult CheckHaveNotice() override { return answer; }
    NoticeResult answer{false};
};

TEST_F(WidgetsTest, NoticeDotAsksItsOwner) {
    // The cast gives the null a const char* type to select the constructor by; a null message is
    // refused there and then.
    EXPECT_THROW(NoticeResult(true, static_cast<const char*>(nullptr)), std::invalid_argument);
    EXPECT_EQ(NoticeResult(true, "New hero").Message, "New hero");

    auto* dot = Build<DotNoticeUI>(W::kDotNoticeUI);
    EXPECT_THROW(dot->CheckNotice(), std::invalid_argument);
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<FakeNotice>();
    dot->SetNoticeCtrl(owner);
    owner->answer = NoticeResult(true, "New hero");
    dot->CheckNotice();
    EXPECT_TRUE(dot->imageDot->activeSelf());
    EXPECT_EQ(dot->Result().Message, "New hero");
    owner->answer = NoticeResult(false);
    // The dot asks its owner when CheckNotice is called, so a new answer shows only after another
    // call.
    dot->CheckNotice();
    EXPECT_FALSE(dot->imageDot->activeSelf());

    // A destroyed owner counts as none.
    engine::DestroyImmediate(owner->gameObject());
    EXPECT_THROW(dot->CheckNotice(), std::invalid_argument);
}

TEST_F(WidgetsTest, NoticeDotPulsesUntilDestroyed) {
    auto* dot = Build<DotNoticeUI>(W::kDotNoticeUI);
    dot->SetNotice(true);
    driver.StepFrames(1);
    driver.StepSeconds(0.5);
    // The pulse takes 0.5 s to grow to 1.3 and another 0.5 s to shrink back to 1.
    EXPECT_NEAR(dot->imageDot->transform().localScale().x, 1.3f, 0.02f);
    driver.StepSeconds(0.5);
    EXPECT_NEAR(dot->imageDot->transform().localScale().x, 1.0f, 0.02f);
    auto& tweens = engine::TweenManager::Current();
    // Counted just before the destruction, as other tweens may be running; only the difference of
    // one belongs to the dot. A tween left behind would go on working on a destroyed object.
    const size_t alive = tweens.ActiveCount();
    engine::Destroy(dot->gameObject());
    driver.StepFrames(2);
    EXPECT_EQ(tweens.ActiveCount(), alive - 1);
}

TEST_F(WidgetsTest, RewardPopupMakesOneFramePerRewardAndShowsAMessageWhenGiven) {
    auto* reward = Build<YouGotReward>(W::kPopupGotReward);
    reward->Init({GameData::Resource(2, 1500), GameData::Resource(5, 90)});
    auto frames = reward->content->GetComponentsInChildren<ResourceFrame>();
    ASSERT_EQ(frames.size(), 2u);
    // Frames come in the order of the rewards. The format depends on the resource: 1500 of the
    // second is a grouped count, while 90 of the fifth is a time, 60 + 30 seconds.
    EXPECT_EQ(frames[0]->textAmount->text(), "x1,500");
    EXPECT_EQ(frames[1]->textAmount->text(), "+1m30s");
    EXPECT_FALSE(reward->textMsg->gameObject()->activeSelf());
    EXPECT_EQ(reward->Resources().size(), 2u);

    auto* withMessage = Build<YouGotReward>(W::kPopupGotReward);
    withMessage->Init("Daily bonus", {GameData::Resource(1, 3)});
    EXPECT_TRUE(withMessage->textMsg->gameObject()->activeSelf());
    EXPECT_EQ(withMessage->textMsg->text(), "Daily bonus");
    withMessage->Init("", {});
    EXPECT_FALSE(withMessage->textMsg->gameObject()->activeSelf());
}

TEST_F(WidgetsTest, EntranceAnimationsStartOffsetAndSettleInPlace) {
    auto* node =
        UiNodes::Panel("Panel", screen, {0.5f, 0.5f}, {0, 0}, {100, 100}, engine::Color::white());
    auto* group = node->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Transform& t = node->transform();
    const engine::Vector3 home = t.localPosition();
    // The offset is applied inside the call, before any frame passes, so the node is never drawn
    // at home first. It then slides back to where it stood when the call was made.
    AnimHelper::SlidingLeft2Right(t);
    EXPECT_FLOAT_EQ(t.localPosition().x, home.x - 100);
    AnimHelper::FadeIn(*group);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    AnimHelper::FadeIn(*node);
    EXPECT_FLOAT_EQ(node->color().a, 0);
    driver.StepSeconds(0.8);
    EXPECT_NEAR(t.localPosition().x, home.x, 1e-3);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_FLOAT_EQ(node->color().a, 1);

    AnimHelper::SlidingTop2Bot(t);
    EXPECT_FLOAT_EQ(t.localPosition().y, home.y + 100);
    driver.StepSeconds(0.8);
    EXPECT_NEAR(t.localPosition().y, home.y, 1e-3);
}

TEST_F(WidgetsTest, TitleBarPlaysItsEntranceAndHomeButtonNeedsAButton) {
    EXPECT_THROW(AnimButtonHome(nullptr), std::invalid_argument);
    auto* title = Build<TopTitleUI>(W::kTopTitleUI);
    // Read before the first frame, because that frame starts the entrance and lifts the button by
    // 100.
    const float homeY = title->btnHome->transform().localPosition().y;
    driver.StepFrames(1);
    // The home button's icon fades in, not its background.
    auto* icon = title->btnHome->gameObject()->FindChild("Icon")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(icon->color().a, 0);
    EXPECT_FLOAT_EQ(title->btnHome->transform().localPosition().y, homeY + 100);
    EXPECT_FLOAT_EQ(title->gojPanelTitle->GetComponent<engine::CanvasGroup>()->alpha(), 0);
    driver.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(icon->color().a, 1);
    EXPECT_NEAR(title->btnHome->transform().localPosition().y, homeY, 1e-3);
    EXPECT_FLOAT_EQ(title->gojPanelTitle->GetComponent<engine::CanvasGroup>()->alpha(), 1);
}

TEST_F(WidgetsTest, RewardEffectCopiesFlyToTheCounterAndAreDestroyed) {
    registry().RegisterPrefab("TestCoin.prefab", [](engine::GameObject* parent) {
        return UiNodes::Panel("Coin", parent, {0.5f, 0.5f}, {0, 0}, {20, 20},
                              engine::Color::white())
            ->gameObject();
    });
    // The end points are bare nodes without an Image, so the images counted under the screen are
    // the flying copies and nothing else.
    auto* from = UiNodes::Node("From", screen, {0.5f, 0.5f}, {-200, 0}, {10, 10});
    auto* to = UiNodes::Node("To", screen, {0.5f, 0.5f}, {300, 200}, {10, 10});
    Layout();
    AnimHelper::RewardFx("TestCoin.prefab", from->transform(), to->transform(), screen, 4);
    EXPECT_EQ(screen->GetComponentsInChildren<engine::Image>().size(), 4u);
    driver.StepSeconds(1.2);
    EXPECT_TRUE(screen->GetComponentsInChildren<engine::Image>().empty());
}

}  // namespace
}  // namespace ramparion
