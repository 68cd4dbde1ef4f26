/*
 * Opens the ready-made alert, message, loading, connection and reward popups and checks them
 * through the component on their content object. The fixture installs the popup manager in its
 * constructor, so a test can call Show at once. Tests that tap first bring the layout up to date,
 * mostly wait out the opening animation, and then let time pass before they check whether the
 * popup is gone. The last test renders an alert over a scene into an offscreen target and compares
 * single pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "PopupFixture.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/popups/AlertPopupBuilder.h"
#include "framework/popups/AlertUI.h"
#include "framework/popups/MessagePopupBuilder.h"
#include "framework/popups/MessageUI.h"
#include "framework/popups/PopupHelper.h"
#include "framework/popups/PopupLoadingBuilder.h"
#include "framework/popups/PopupLoadingUI.h"
#include "framework/popups/PopupUIAnimation_None.h"
#include "framework/popups/PopupUIBuilder.h"
#include "framework/popups/VisualRewardFx.h"

namespace ramparion {
namespace {

using engine::Color;

class StandardPopupsTest : public test::PopupFixture {
  protected:
    // Runs before each test body, so the builders below find a manager in place.
    StandardPopupsTest() { InitManager(); }

    // A screen behind the popups: a green field with a button in its lower-left corner.
    int* MakeScene() {
        auto* root = engine::GameObject::Create("Scene");
        root->AddComponent<engine::Canvas>();
        // The field fills the screen but takes no part in hit tests, which leaves the button as
        // the scene's only target for taps.
        UiNodes::Panel("Field", root, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight},
                       {0.1f, 0.6f, 0.2f, 1})
            ->SetRaycastTarget(false);
        auto* button =
            UiNodes::Panel("SceneButton", root, {0, 0}, {60, 40}, {100, 60}, Color::white());
        button->gameObject()->AddComponent<engine::Button>()->onClick().Add(
            [this] { ++sceneClicks; });
        // Gives the new objects their final rectangles, which taps and rendering depend on.
        Layout();
        return &sceneClicks;
    }
    // The AlertUI sits on the content object, not on the shell whose controller Show returns.
    AlertUI* AlertOf(PopupUICtrl* popup) { return popup->ContentGO()->GetComponent<AlertUI>(); }

    int sceneClicks = 0;
};

TEST_F(StandardPopupsTest, AlertAppliesItsOptionsAndRaisesButtonOne) {
    PopupUICtrl* popup = AlertPopupBuilder()
                             .SetText_Title("Oops!")
                             .SetText_Info("Something went wrong.")
                             .SetActive_Btn1(true)
                             .SetText_Btn1("OK")
                             .SetWidth_Btn1(260)
                             .Show();
    AlertUI* alert = AlertOf(popup);
    // Neither the overlay mode nor the shade was asked for; an alert has both by default.
    EXPECT_EQ(popup->PopupCanvas()->renderMode(), engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_TRUE(popup->GojBgOverlay()->activeSelf());
    EXPECT_EQ(alert->textTitle->text(), "Oops!");
    EXPECT_EQ(alert->textInfo->text(), "Something went wrong.");
    EXPECT_EQ(alert->textBtn1->text(), "OK");
    EXPECT_TRUE(alert->button1->gameObject()->activeSelf());
    // Button 2 was not mentioned to the builder, so it stays hidden.
    EXPECT_FALSE(alert->button2->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(alert->button1->gameObject())->sizeDelta().x, 260);
    int pressed = 0;
    alert->OnBtn1ClickEvent.Add([&] { ++pressed; });
    Layout();
    // Waits out the opening animation before the first tap.
    app.StepSeconds(0.3);
    driver.Tap("Button1");
    EXPECT_EQ(pressed, 1);
    // The buttons do not close the alert; its close icon does.
    engine::Ref<PopupUICtrl> ref(popup);
    EXPECT_TRUE(ref);
    app.StepSeconds(0.2);
    driver.Tap("BtnIconClose");
    // One stepped frame after the tap is enough here, whereas the message popup needs 0.3 s more
    // for its fade out.
    app.StepFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(StandardPopupsTest, AlertWithoutAnyButtonHasNoButtonRow) {
    // The later DeactivateAllButton overrides the earlier SetActive_Btn1(true). The close icon has
    // its own switch, and the row goes away only when that is off too.
    AlertUI* alert = AlertOf(AlertPopupBuilder()
                                 .SetActive_Btn1(true)
                                 .DeactivateAllButton()
                                 .SetActive_BtnIconClose(false)
                                 .Show());
    EXPECT_FALSE(alert->btnWrap->activeSelf());
    // With the close icon left at its default, the row must stay active, or the icon would vanish
    // with it.
    AlertUI* withClose = AlertOf(AlertPopupBuilder().DeactivateAllButton().Show());
    EXPECT_TRUE(withClose->btnWrap->activeSelf());
    EXPECT_TRUE(withClose->buttonIconClose->gameObject()->activeSelf());
}

TEST_F(StandardPopupsTest, AlertBlocksTheSceneBehindIt) {
    MakeScene();
    AlertPopupBuilder().SetText_Info("Wait").Show();
    Layout();
    app.StepSeconds(0.3);
    // WhyNotTappable gives the reason as text, and an empty text means that a tap would get
    // through. The test needs only some reason, not a particular one.
    EXPECT_NE(driver.WhyNotTappable(driver.Find("SceneButton")), "");
}

TEST_F(StandardPopupsTest, MessageLetsClicksThroughAndClosesAfterTwoGameSeconds) {
    MakeScene();
    PopupUICtrl* popup = MessagePopupBuilder().SetMessage("You don't have enough Gold").Show();
    engine::Ref<PopupUICtrl> ref(popup);
    auto* ui = popup->ContentGO()->GetComponent<MessageUI>();
    EXPECT_EQ(ui->Message(), "You don't have enough Gold");
    EXPECT_EQ(ui->textMessage->text(), "You don't have enough Gold");
    EXPECT_FALSE(popup->GojBgOverlay()->activeSelf());
    Layout();
    // No wait before this tap: the message has no shade, so the button can be reached even while
    // the panel is still sliding in.
    driver.Tap("SceneButton");
    EXPECT_EQ(sceneClicks, 1);
    // The panel slides up from 150 below its place.
    const float home = 0;
    // The waits add up to 0.55 + 1.4 = 1.95 s, just short of closing, and then to 2.35 s, just
    // past the 2.3 s that waiting and fading take together.
    app.StepSeconds(0.55);
    EXPECT_NEAR(ui->contentGO->transform().localPosition().y, home, 0.01f);
    app.StepSeconds(1.4);
    EXPECT_TRUE(ref);
    app.StepSeconds(0.4);  // 2 s, then a 0.3 s fade out
    EXPECT_FALSE(ref);
}

TEST_F(StandardPopupsTest, LoadingPopupDefaultsToTheLocalisedLoadingText) {
    PopupUICtrl* popup = PopupLoadingBuilder().Show();
    auto* ui = popup->ContentGO()->GetComponent<PopupLoadingUI>();
    EXPECT_EQ(ui->Message(), "Loading");
    // Read straight after Show with no time passed: this popup is opaque at once, whereas the
    // builder's default animation starts at alpha 0.
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(popup->GojBgOverlay()->activeSelf());
    // Opened while the first loading popup is still there; each keeps its own text.
    PopupUICtrl* custom = PopupLoadingBuilder().SetMessage("Saving").Show();
    EXPECT_EQ(custom->ContentGO()->GetComponent<PopupLoadingUI>()->textMessage->text(), "Saving");
}

TEST_F(StandardPopupsTest, MustHaveConnectionAlertClosesOnOk) {
    PopupHelper::ShowPopupMustHaveConnection();
    // The helper is called without using a result, so the popup is fetched from the manager's
    // list. The size check must stop the test before popups[0] is read.
    auto popups = PopupManager::Instance().Popups();
    ASSERT_EQ(popups.size(), 1u);
    AlertUI* alert = AlertOf(popups[0]);
    // Without a title the title object is switched off, not just left blank.
    EXPECT_FALSE(alert->textTitle->gameObject()->activeSelf());
    EXPECT_EQ(alert->textInfo->text(), "You must have internet connection.");
    EXPECT_EQ(alert->textBtn1->text(), "OK");
    Layout();
    app.StepSeconds(0.3);
    // Unlike the plain alert above, where button 1 only raises its event, this one closes when the
    // button is pressed.
    driver.Tap("Button1");
    app.StepFrames(1);
    EXPECT_TRUE(PopupManager::Instance().Popups().empty());
}

TEST_F(StandardPopupsTest, RewardFxClosesItsPopupWhenTheLastIconArrives) {
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentAddress(PopupPrefabs::kPopupVisualRewardFx)
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .SetPreventClickOutside(false)
                             .SetAnimationCtrl(std::make_shared<PopupUIAnimation_None>())
                             .Show();
    engine::Ref<PopupUICtrl> ref(popup);
    auto* fx = popup->ContentGO()->GetComponent<VisualRewardFx>();
    // The bad first argument is refused before any icon is created, so the child count stays 0 and
    // the same object can be initialised properly afterwards.
    EXPECT_THROW(fx->Init(4, {100, 100, 0}, {800, 500, 0}), std::invalid_argument);
    EXPECT_EQ(fx->transform().childCount(), 0u);
    fx->Init(2, {100, 100, 0}, {800, 500, 0});
    EXPECT_EQ(fx->transform().childCount(), 10u);
    // Halfway check: after 0.5 s some icons are still flying and the popup is open. By 1.15 s it
    // has closed without the test calling DestroyPopup.
    app.StepSeconds(0.5);
    EXPECT_TRUE(ref);
    EXPECT_LT(fx->ArrivedCount(), 10);
    app.StepSeconds(0.65);
    EXPECT_FALSE(ref);
}

TEST_F(StandardPopupsTest, ScreenshotOfAnAlertOverAScene) {
    MakeScene();
    AlertPopupBuilder()
        .SetText_Title("Notice")
        .SetText_Info("You must have internet connection.")
        .SetActive_Btn1(true)
        .SetText_Btn1("OK")
        .Show();
    Layout();
    app.StepSeconds(0.3);
    // The target has the screen's own size, so layout units and pixels match one to one.
    auto target = engine::SdlRenderer::CreateOffscreen(kWidth, kHeight);
    ASSERT_TRUE(target);
    app.Service<engine::RenderPipeline>().Render(*target);
    // Each channel may differ by just under 0.03, which is about 7 of 255 steps. Alpha is not
    // compared.
    auto near = [](Color got, Color want) {
        return std::abs(got.r - want.r) < 0.03f && std::abs(got.g - want.g) < 0.03f &&
               std::abs(got.b - want.b) < 0.03f;
    };
    // The field behind, darkened by the 60 % shade.
    EXPECT_TRUE(near(target->ReadPixel(5, kHeight - 5), {0.04f, 0.24f, 0.08f}));
    // The panel's frame and body at the centre.
    EXPECT_TRUE(near(target->ReadPixel(kWidth / 2, kHeight / 2 + 167), {0.85f, 0.7f, 0.3f}));
    EXPECT_TRUE(near(target->ReadPixel(kWidth / 2 + 200, kHeight / 2 - 40), {0.16f, 0.2f, 0.3f}));
    // Button 1 on the left of the row.
    EXPECT_TRUE(near(target->ReadPixel(kWidth / 2 - 112 + 70, kHeight / 2 - 120 + 20),
                     {0.2f, 0.65f, 0.3f}));
    const auto png = std::filesystem::temp_directory_path() / "ramparion_alert_popup.png";
    EXPECT_TRUE(target->SavePng(png.string()));
    // Shows only that a file of some substance was written; the picture itself is judged by the
    // pixels above.
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

}  // namespace
}  // namespace ramparion
