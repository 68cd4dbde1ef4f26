/*
 * Starts UI tweens, steps the application through simulated time, and checks the values reached
 * part way and at the end. The tweens advance only while the application is stepped, so each test
 * sets up its targets first and then steps past the tween's duration.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiScene.h"
#include "engine/anim/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::Vector2;

class UiTweensTest : public ::testing::Test {
  protected:
    engine::Application app;
    engine::Canvas* canvas = uitest::MakeCanvas("Canvas");
    engine::Image* image = uitest::MakeNode<engine::Image>("Image", canvas, 0, 0, 100, 100);
};

TEST_F(UiTweensTest, FadesAndColoursReachTheirEndInTime) {
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    auto* text = uitest::MakeNode<engine::Text>("Label", canvas, 0, 0, 100, 20);
    engine::DoFade(*group, 1, 0.5f);
    engine::DoFade(*text, 0, 0.5f);
    engine::DoColor(*image, Color::red(), 0.5f);
    app.StepSeconds(0.25);
    // Halfway through, the bounds are wide enough to allow for an easing curve, yet rule out a
    // jump straight to the end.
    EXPECT_GT(group->alpha(), 0.2f);
    EXPECT_LT(group->alpha(), 0.9f);
    app.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_FLOAT_EQ(text->color().a, 0);
    EXPECT_EQ(image->color(), Color::red());
}

TEST_F(UiTweensTest, AnchoredMovesSizesAndSliderValues) {
    auto* rt = image->rectTransform();
    auto* slider = image->gameObject()->AddComponent<engine::Slider>();
    std::vector<float> seen;
    slider->onValueChanged().Add([&](float v) { seen.push_back(v); });
    engine::DoAnchorPos(*rt, {40, 60}, 0.2f);
    engine::DoSizeDelta(*rt, {10, 20}, 0.2f);
    engine::DoValue(*slider, 1, 0.2f);
    app.StepSeconds(0.3);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{40, 60}));
    EXPECT_EQ(rt->sizeDelta(), (Vector2{10, 20}));
    EXPECT_FLOAT_EQ(slider->value(), 1);
    // A single jump to the end would report once; several reports show that the value moved frame
    // by frame.
    EXPECT_GT(seen.size(), 3u) << "the slider reports its value as it moves";
}

TEST_F(UiTweensTest, LocalMoveOfAUiNodeStaysAfterLayout) {
    auto* rt = image->rectTransform();
    rt->SetAnchoredPosition({100, 100});
    float y = rt->transform().localPosition().y;
    // The target is taken relative to the current local y, so the test need not know how local and
    // anchored positions differ: 100 - 8 = 92. Unscaled time lets the tween run although the time
    // scale is 0.
    engine::DoLocalMoveY(rt->transform(), y - 8, 0.1f).SetUnscaled();
    app.time().SetTimeScale(0);
    app.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 92);
    // The move must also reach the anchored position, or layout would put the node back at 100.
    EXPECT_FLOAT_EQ(rt->WorldRect().y, 92);
}

TEST_F(UiTweensTest, TweensDieWithTheirTargetAndByTarget) {
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::DoFade(*group, 0, 1);
    engine::DoColor(*image, Color::red(), 1);
    auto& tweens = engine::TweenManager::Current();
    app.Step();
    EXPECT_TRUE(tweens.IsTweening(group));
    // Kill returns how many tweens it stopped.
    EXPECT_EQ(tweens.Kill(group), 1);
    engine::Destroy(image->gameObject());
    app.StepSeconds(1.1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_LT(group->alpha(), 1);
    // One frame has nudged the alpha just below its start. Staying above 0.9 after 1.1 s shows
    // that Kill neither finishes the fade nor lets it go on.
    EXPECT_GT(group->alpha(), 0.9f);
}

}  // namespace
