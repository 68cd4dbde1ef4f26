/*
 * Tests two answers to screen shape. One component sorts a screen into a named class by its aspect
 * ratio, scales the camera sizes to match and announces them through its own events and a shared
 * one. The other covers the extra width of a wide screen with side bars, and removes itself at
 * 16:9. Both take the screen size as arguments, so the cases don't depend on the real screen.
 */
#include "framework/ui/AdaptiveResolution.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/SingletonRegistry.h"
#include "framework/ui/OverlayAspectRatio.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {
namespace {

class AdaptiveResolutionTest : public ::testing::Test {
  protected:
    // Runs before the members are destroyed, so the singletons are reset while the application
    // still exists and don't leak into the next test.
    ~AdaptiveResolutionTest() override { SingletonRegistry::ResetAllForTest(); }
    AdaptiveResolution* Make() {
        return engine::GameObject::Create("Adaptive")->AddComponent<AdaptiveResolution>();
    }
    engine::Application app;
};

TEST_F(AdaptiveResolutionTest, DefaultTablePicksTheClassAndScalesTheSizes) {
    struct Case {
        int width, height;
        const char* name;
        float ortho, perspective;
    };
    // Sizes scale from 10 and 60 at 16:9. For 2000 x 1000 the aspect is 2, so 10 * 2 / 1.7778 =
    // 11.25 and 60 * 1.125 = 67.5. For 2048 x 1536 the factor is 0.75, giving 7.5 and 45.
    const Case cases[] = {
        {2400, 1080, "IphoneX", 12.5f, 75.0f},
        {1080, 2400, "IphoneX", 12.5f, 75.0f},  // portrait: same aspect
        {1920, 1080, "Iphone8", 10.0f, 60.0f},
        {2048, 1536, "Ipad", 7.5f, 45.0f},
        {2000, 1000, "Iphone8", 11.25f, 67.5f},  // exactly 2: the test is strict
    };
    for (const Case& c : cases) {
        // Adapted to the platform's screen when made; then to the case's.
        auto* adaptive = Make();
        float ortho = 0, perspective = 0;
        // Added after the component has adapted to the platform's screen, so these hold nothing
        // but what the Adapt call below raises.
        adaptive->OnAdaptOrthoSize.Add([&](float v) { ortho = v; });
        adaptive->OnAdaptPerspectiveSize.Add([&](float v) { perspective = v; });
        // If the screen it was made on already has the case's aspect, Adapt need not raise its
        // events and both captures may stay 0. They are checked only when the shape really
        // changes.
        const bool sameShape =
            adaptive->CurAspect() == static_cast<float>(std::max(c.width, c.height)) /
                                         static_cast<float>(std::min(c.width, c.height));
        adaptive->Adapt(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(adaptive->CurInfoName(), c.name);
        EXPECT_NEAR(adaptive->CurOrthoSize(), c.ortho, 1e-3);
        EXPECT_NEAR(adaptive->CurPerspectiveSize(), c.perspective, 1e-2);
        if (!sameShape) {
            EXPECT_NEAR(ortho, c.ortho, 1e-3);
            EXPECT_NEAR(perspective, c.perspective, 1e-2);
        }
    }
}

TEST_F(AdaptiveResolutionTest, NarrowScreenLogsAndKeepsTheSizes) {
    auto* adaptive = Make();
    // Gives known sizes, 10 for ortho, that the failed lookup must leave alone.
    adaptive->Adapt(1920, 1080);
    int raised = 0;
    adaptive->OnAdaptOrthoSize.Add([&](float) { ++raised; });
    engine::LogCapture log;
    // An aspect of 1.25 belongs to no class. The sizes stay and no event is raised, yet CurAspect
    // does move to the new value.
    adaptive->Adapt(1250, 1000);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot GetAdaptiveInfo(1.25)"));
    EXPECT_EQ(raised, 0);
    EXPECT_FLOAT_EQ(adaptive->CurOrthoSize(), 10.0f);
    EXPECT_FLOAT_EQ(adaptive->CurAspect(), 1.25f);
}

TEST_F(AdaptiveResolutionTest, ManualRowsInvertAndTheSharedEvent) {
    auto* adaptive = Make();
    // Inverts the scaling: at 2048 x 1536 the size grows to 10 * 1.7778 / 1.3333 = 13.33, where
    // the normal direction gives 7.5.
    adaptive->_isInvert = true;
    // Each row starts with a name and an aspect bound. At 2.22 both bounds are passed and the
    // higher one, Wide, wins; its sizes are manual, so 14 is used as written and not scaled.
    adaptive->_adaptiveInfos = {{"Low", 1.0f}, {"Wide", 2.1f, true, 14, 80}};
    float sharedOrtho = 0;
    // OnAdapt is static, so this subscription isn't tied to one component and gets both sizes in a
    // single call.
    auto sub = AdaptiveResolution::OnAdapt().Subscribe([&](float o, float) { sharedOrtho = o; });
    adaptive->Adapt(2400, 1080);
    EXPECT_EQ(adaptive->CurInfoName(), "Wide");
    EXPECT_FLOAT_EQ(adaptive->CurOrthoSize(), 14.0f);
    EXPECT_FLOAT_EQ(sharedOrtho, 14.0f);
    adaptive->Adapt(1920, 1080);
    EXPECT_EQ(adaptive->CurInfoName(), "Low");
    EXPECT_NEAR(adaptive->AspectScale(), 1.0f, 1e-4);
    adaptive->Adapt(2048, 1536);
    EXPECT_NEAR(adaptive->CurOrthoSize(), 10.0f * 1.7777778f / 1.3333334f, 1e-3);
}

class OverlayAspectRatioTest : public AdaptiveResolutionTest {
  protected:
    OverlayAspectRatio* MakeBars() {
        auto* root = engine::GameObject::Create("Overlay");
        auto* canvas = root->AddComponent<engine::Canvas>();
        auto* left =
            UiNodes::Panel("Left", root, {0, 0.5f}, {0, 0}, {10, 1080}, engine::Color::black());
        auto* right =
            UiNodes::Panel("Right", root, {1, 0.5f}, {0, 0}, {10, 1080}, engine::Color::black());
        // Both bars start hidden, so a test can tell whether Fit switched them on.
        left->gameObject()->SetActive(false);
        right->gameObject()->SetActive(false);
        auto* overlay = root->AddComponent<OverlayAspectRatio>();
        overlay->Left = engine::Ref<engine::RectTransform>(left->rectTransform());
        overlay->Right = engine::Ref<engine::RectTransform>(right->rectTransform());
        overlay->canvasWrp = engine::Ref<engine::Canvas>(canvas);
        return overlay;
    }
};

TEST_F(OverlayAspectRatioTest, WideScreenGetsBarsOverTheExtraWidth) {
    auto* overlay = MakeBars();
    overlay->Fit(2400, 1080);
    // Slightly more than the plain share of (2400 - 1920) / 2 = 240. Each bar is then shifted
    // towards the middle by half its width, 120.5, with the sign depending on its side.
    EXPECT_NEAR(overlay->Left->sizeDelta().x, 240.99f, 0.01f);
    EXPECT_NEAR(overlay->Left->anchoredPosition().x, 120.5f, 0.01f);
    EXPECT_NEAR(overlay->Right->anchoredPosition().x, -120.5f, 0.01f);
    EXPECT_TRUE(overlay->Left->gameObject()->activeSelf());
    EXPECT_TRUE(overlay->Right->gameObject()->activeSelf());
}

TEST_F(OverlayAspectRatioTest, SixteenByNineRemovesItAndNarrowerLeavesIt) {
    auto* narrow = MakeBars();
    narrow->Fit(2048, 1536);
    EXPECT_FALSE(narrow->Left->gameObject()->activeSelf());
    engine::Ref<OverlayAspectRatio> keep(narrow);
    engine::DestroyImmediate(narrow->gameObject());
    // Clears the class-wide state left by the first overlay before a second one is built.
    OverlayAspectRatio::ResetForTest();

    auto* exact = MakeBars();
    // Taken before Fit, since the object goes away afterwards and a raw pointer could not be
    // tested for that.
    engine::Ref<engine::GameObject> go(exact->gameObject());
    exact->Fit(1920, 1080);
    app.StepFrames(1);
    EXPECT_FALSE(go);
}

}  // namespace
}  // namespace ramparion
