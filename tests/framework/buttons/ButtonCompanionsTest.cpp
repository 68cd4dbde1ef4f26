/*
 * Drives the button prefabs and the components that sit beside their KlButton. A test builds a
 * prefab under one shared canvas, lays it out, then steps the fixture's app and taps through its
 * driver, so results come from the running frame loop and not from direct calls alone. Timed
 * behaviour is bracketed: one check just before the moment a change is due and one just after it.
 * The last test runs the longest path, from a tap on a button inside popup content to the
 * destruction of the popup.
 */
#include <gtest/gtest.h>

#include "../popups/PopupFixture.h"
#include "engine/ui/Canvas.h"
#include "framework/buttons/BtnShine.h"
#include "framework/buttons/ButtonAds.h"
#include "framework/buttons/ButtonClosePopup.h"
#include "framework/buttons/ButtonEnableDisable.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/ButtonWithImage.h"
#include "framework/popups/PopupUIAnimation_None.h"
#include "framework/popups/PopupUIBuilder.h"

namespace ramparion {
namespace {

class ButtonCompanionsTest : public test::PopupFixture {
  protected:
    ButtonCompanionsTest() {
        canvas = engine::GameObject::Create("Screen");
        canvas->AddComponent<engine::Canvas>();
    }
    // Lays the canvas out before returning, so a test can tap the object or read its position
    // without a layout call of its own.
    engine::GameObject* Build(const char* address) {
        engine::GameObject* go = registry().Instantiate(address, canvas);
        Layout();
        return go;
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(ButtonCompanionsTest, EveryButtonPrefabBuildsATappableButton) {
    for (const char* address :
         {ButtonPrefabs::kKlButton, ButtonPrefabs::kAnimatedButton,
          ButtonPrefabs::kAnimatedScaleButton, ButtonPrefabs::kBtnShine, ButtonPrefabs::kButtonAds,
          ButtonPrefabs::kButtonClickBackToHome, ButtonPrefabs::kButtonEnableDisable,
          ButtonPrefabs::kButtonWithImage}) {
        engine::GameObject* go = Build(address);
        ASSERT_NE(go->GetComponent<KlButton>(), nullptr) << address;
        EXPECT_EQ(driver.WhyNotTappable(go), "") << address;
        // Removed at once, not at the end of the frame, so that no earlier button is left on the
        // shared canvas to cover the next one.
        engine::DestroyImmediate(go);
    }
}

TEST_F(ButtonCompanionsTest, EnableDisableStartsEnabledAndShowsExactlyOneImage) {
    auto* toggle = Build(ButtonPrefabs::kButtonEnableDisable)->GetComponent<ButtonEnableDisable>();
    EXPECT_TRUE(toggle->BtnEnable());
    EXPECT_TRUE(toggle->imageEnable->activeSelf());
    EXPECT_FALSE(toggle->imageDisable->activeSelf());
    // One call has to reach three places: the KlButton itself, the enabled image and the disabled
    // image.
    toggle->SetBtnEnable(false);
    EXPECT_FALSE(toggle->button()->enabled());
    EXPECT_FALSE(toggle->imageEnable->activeSelf());
    EXPECT_TRUE(toggle->imageDisable->activeSelf());
}

TEST_F(ButtonCompanionsTest, ImageAndAdIconFollowTheirSwitches) {
    auto* withImage = Build(ButtonPrefabs::kButtonWithImage)->GetComponent<ButtonWithImage>();
    EXPECT_FALSE(withImage->gojImage->activeSelf());
    withImage->SetIsEnableImage(true);
    EXPECT_TRUE(withImage->gojImage->activeSelf());
    auto* ads = Build(ButtonPrefabs::kButtonAds)->GetComponent<ButtonAds>();
    // The ad icon is read after a frame has run, while the image switch above takes effect within
    // the call.
    app.StepFrames(1);
    EXPECT_TRUE(ads->imageAd->activeSelf());
}

TEST_F(ButtonCompanionsTest, ShineSweepsAfterOneSecondOfGameTime) {
    auto* shine = Build(ButtonPrefabs::kBtnShine)->GetComponent<BtnShine>();
    const float start = shine->Shine->transform().localPosition().x;
    // 0.9 s is short of the one-second wait, so the shine must still be exactly where it started.
    app.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(shine->Shine->transform().localPosition().x, start);
    // The first 0.1 s completes the wait (0.9 + 0.1 = 1.0). The rest is half a sweep, because
    // `speed` is used here as the sweep's duration in seconds, so x must lie strictly between the
    // start and `offset`.
    app.StepSeconds(0.1 + shine->speed * 0.5);
    const float mid = shine->Shine->transform().localPosition().x;
    EXPECT_GT(mid, start);
    EXPECT_LT(mid, shine->offset);
    // The second half of the sweep plus 0.05 s of margin. The shine must then have jumped back to
    // -offset instead of resting at +offset.
    app.StepSeconds(shine->speed * 0.5 + 0.05);
    EXPECT_FLOAT_EQ(shine->Shine->transform().localPosition().x, -shine->offset);
}

TEST_F(ButtonCompanionsTest, BackToHomeLoadsTheGameScene) {
    int built = 0;
    // The builder counts its runs, so the test shows that the scene is loaded and also that one
    // tap does not load it twice.
    app.scenes().Register(1, "Game", [&] { ++built; });
    engine::GameObject* button = Build(ButtonPrefabs::kButtonClickBackToHome);
    app.StepFrames(1);
    driver.Tap(button);
    app.StepFrames(3);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(app.scenes().activeSceneIndex(), 1);
}

TEST_F(ButtonCompanionsTest, DelayWaitsRealTime) {
    auto* button = Build(ButtonPrefabs::kKlButton)->GetComponent<KlButton>();
    // Game time stands still at scale 0, so only a wait on real time can end. The checks fall at
    // 0.45 s and 0.55 s, on either side of the 0.5 s delay.
    app.time().SetTimeScale(0);
    bool called = false;
    button->StartRoutine(button->Delay([&] { called = true; }, 0.5f));
    app.StepSeconds(0.45);
    EXPECT_FALSE(called);
    app.StepSeconds(0.1);
    EXPECT_TRUE(called);
}

TEST_F(ButtonCompanionsTest, ClosePopupButtonClosesItsPopupOnce) {
    InitManager();
    registry().RegisterPrefab("Closable.prefab", [](engine::GameObject* parent) {
        auto* root = UiNodes::Stretched("Closable", parent)->gameObject();
        ButtonPrefabs::BuildButtonClosePopup(root);
        return root;
    });
    // With no closing animation to wait for, a single frame after the tap is enough for the popup
    // to be gone.
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentAddress("Closable.prefab")
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .SetAnimationCtrl(std::make_shared<PopupUIAnimation_None>())
                             .Show();
    // The Ref turns false once the popup is destroyed; the raw pointer could not show that and
    // must not be used after the tap.
    engine::Ref<PopupUICtrl> ref(popup);
    int raised = 0;
    auto* close = popup->ContentGO()->GetComponentInChildren<ButtonClosePopup>(false);
    close->onClick.Add([&] { ++raised; });
    Layout();
    app.StepFrames(1);
    driver.Tap("ButtonClosePopup");
    app.StepFrames(1);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace ramparion
