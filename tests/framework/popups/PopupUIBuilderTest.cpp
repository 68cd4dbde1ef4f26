/*
 * Takes popups through their whole life: opening with PopupUIBuilder, stacking, animation, outside
 * clicks and destruction. Show returns the PopupUICtrl of the new shell, which also stays in the
 * PopupManager singleton's list until it is destroyed. InitManager has to run before Show, and one
 * test covers the failure without it. Destruction normally finishes in a later frame, so tests
 * step the app before they look at the list, at reference counts or at an engine::Ref, which turns
 * false once its popup is gone.
 */
#include "framework/popups/PopupUIBuilder.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "PopupFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/IApplicationState.h"
#include "framework/popups/PopupUIAnimation_Fade.h"
#include "framework/popups/PopupUIAnimation_None.h"

namespace ramparion {
namespace {

using engine::RenderMode;

constexpr const char* kContent = "TestContent.prefab";

class PopupUIBuilderTest : public test::PopupFixture {
  protected:
    // Registered before the test body runs, so that Show can find the address. The bad-content
    // test uses other addresses, or none.
    PopupUIBuilderTest() { RegisterContent(kContent); }

    // Prepares the template shell that the popups are made from. The mode goes both to the canvas
    // and to the controller's recorded canvasRenderMode; the two must agree, because the recorded
    // mode is what a new popup is matched against.
    static void UseTemplateCanvas(engine::GameObject* shell, RenderMode mode, int order) {
        auto* canvas = shell->GetComponent<engine::Canvas>();
        canvas->SetRenderMode(mode);
        canvas->SetSortingOrder(order);
        shell->GetComponent<PopupUICtrl>()->canvasRenderMode = mode;
    }

    // Leaving out the order passes kUnsetSortingOrder, which asks for an order worked out from the
    // canvases already there.
    PopupUICtrl* Open(RenderMode mode, int32_t order = PopupUICtrl::kUnsetSortingOrder) {
        return PopupUIBuilder()
            .SetContentAddress(kContent)
            .SetCanvasRenderMode(mode)
            .SetCanvasSortingOrder(order)
            .Show();
    }
};

TEST_F(PopupUIBuilderTest, OverlayPopupsStackAboveAnOverlayTemplate) {
    InitManager([](engine::GameObject* shell) {
        UseTemplateCanvas(shell, RenderMode::ScreenSpaceOverlay, 0);
    });
    // The template's order 0 is the highest so far, so the first popup gets 0 + 1 and the second,
    // stacked on the first, gets 1 + 1.
    EXPECT_EQ(Open(RenderMode::ScreenSpaceOverlay)->PopupCanvas()->sortingOrder(), 1);
    EXPECT_EQ(Open(RenderMode::ScreenSpaceOverlay)->PopupCanvas()->sortingOrder(), 2);
    // An explicit order is taken as given, whatever is open.
    EXPECT_EQ(Open(RenderMode::ScreenSpaceOverlay, 3)->PopupCanvas()->sortingOrder(), 3);
    // A negative order is a real order too; being below zero does not make it count as unset.
    EXPECT_EQ(Open(RenderMode::ScreenSpaceOverlay, -5)->PopupCanvas()->sortingOrder(), -5);
}

TEST_F(PopupUIBuilderTest, FirstOverlayPopupOverACameraTemplateSortsJustAboveIntMinimum) {
    InitManager([](engine::GameObject* shell) {
        UseTemplateCanvas(shell, RenderMode::ScreenSpaceCamera, 0);
    });
    // There is no overlay canvas to stack on, and the camera template's order 0 is not used: the
    // result is -2147483647 rather than 1.
    EXPECT_EQ(Open(RenderMode::ScreenSpaceOverlay)->PopupCanvas()->sortingOrder(),
              std::numeric_limits<int32_t>::min() + 1);
}

TEST_F(PopupUIBuilderTest, PlaneDistanceIsTheDefaultWithoutAMatchingRecordedMode) {
    InitManager([](engine::GameObject* shell) {
        UseTemplateCanvas(shell, RenderMode::ScreenSpaceCamera, 0);
        // 40 differs from the default of 100, so each expected distance shows which source it came
        // from.
        shell->GetComponent<engine::Canvas>()->SetPlaneDistance(40);
    });
    // The template records camera mode, so an overlay popup finds no match: 100.
    EXPECT_FLOAT_EQ(Open(RenderMode::ScreenSpaceOverlay)->PopupCanvas()->planeDistance(), 100.0f);
    // A camera popup takes the smallest distance among camera canvases: its own template's 40.
    EXPECT_FLOAT_EQ(Open(RenderMode::ScreenSpaceCamera)->PopupCanvas()->planeDistance(), 40.0f);
    // The explicit 7 wins although camera canvases at 40 already exist.
    PopupUICtrl* explicitOne =
        PopupUIBuilder().SetContentAddress(kContent).SetCanvasPlaneDistance(7).Show();
    EXPECT_FLOAT_EQ(explicitOne->PopupCanvas()->planeDistance(), 7.0f);
}

TEST_F(PopupUIBuilderTest, ShowCopiesTheOptionsToTheShell) {
    InitManager();
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentAddress(kContent)
                             .SetCanvasRenderMode(RenderMode::ScreenSpaceOverlay)
                             .SetPreventClickOutside(false)
                             .Show();
    EXPECT_EQ(popup->PopupCanvas()->renderMode(), RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(popup->PopupCanvas()->sortingLayerName(), "Default");
    // Allowing clicks outside switches the background object off; it stays in the shell.
    EXPECT_FALSE(popup->GojBgOverlay()->activeSelf());
    ASSERT_NE(popup->ContentGO(), nullptr);
    EXPECT_EQ(popup->ContentGO()->transform().parent(), &popup->gojContentWrap->transform());
    EXPECT_EQ(PopupManager::Instance().Popups().size(), 1u);
}

TEST_F(PopupUIBuilderTest, BadContentLeavesNoShellBehind) {
    InitManager();
    // A builder without an address and one with an unregistered address fail with the same
    // exception type.
    EXPECT_THROW(PopupUIBuilder().Show(), std::invalid_argument);
    EXPECT_THROW(PopupUIBuilder().SetContentAddress("Nowhere.prefab").Show(),
                 std::invalid_argument);
    // This address is found, but building the object throws, so the failure comes at a later point
    // than in the two cases above.
    registry().RegisterPrefab("Broken.prefab", [](engine::GameObject*) -> engine::GameObject* {
        throw std::runtime_error("broken layout");
    });
    EXPECT_ANY_THROW(PopupUIBuilder().SetContentAddress("Broken.prefab").Show());
    // A shell that was created before the failure may be removed only at the frame's end, so a
    // frame passes before the checks.
    app.StepFrames(1);
    EXPECT_TRUE(PopupManager::Instance().Popups().empty());
    // The search by name also catches a shell that was instantiated but never entered the
    // manager's list.
    EXPECT_EQ(engine::GameObject::Find("PopupWrapper(Clone)"), nullptr);
}

// InitManager is left out on purpose. The test holds only if no manager from an earlier test is
// still in place.
TEST_F(PopupUIBuilderTest, ShowBeforeInitializeFails) {
    EXPECT_ANY_THROW(PopupUIBuilder().SetContentAddress(kContent).Show());
}

// Counts the controller's calls.
class CountingAnimation : public PopupUIAnimation_None {
  public:
    int shows = 0;
    int hides = 0;
    void PlayAnimationHide(std::function<void()> onComplete) override {
        // Counts first, then hands the callback on, so completion reaches the controller just as
        // with the plain PopupUIAnimation_None.
        ++hides;
        PopupUIAnimation_None::PlayAnimationHide(std::move(onComplete));
    }
    void PlayAnimationShow(std::function<void()> onComplete) override {
        ++shows;
        PopupUIAnimation_None::PlayAnimationShow(std::move(onComplete));
    }
};

TEST_F(PopupUIBuilderTest, DestroyPopupTwiceHidesAndDestroysOnce) {
    InitManager();
    // The test keeps its own shared_ptr, so the counts can still be read after the popup is
    // destroyed.
    auto anim = std::make_shared<CountingAnimation>();
    PopupUICtrl* popup = PopupUIBuilder().SetContentAddress(kContent).SetAnimationCtrl(anim).Show();
    int destroyed = 0;
    int fromManager = 0;
    popup->AddListenOnDestroy([&](PopupUICtrl*) { ++destroyed; });
    PopupManager::Instance().OnPopupDestroyEvent.Add([&](PopupUICtrl*) { ++fromManager; });
    engine::Ref<PopupUICtrl> ref(popup);
    popup->DestroyPopup();
    // This second call comes while the first is still being carried out, and must start neither
    // another hide nor another destroy event.
    popup->DestroyPopup();
    app.StepFrames(2);
    EXPECT_EQ(anim->shows, 1);
    EXPECT_EQ(anim->hides, 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(fromManager, 1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(PopupManager::Instance().Popups().empty());
    // Closing the popup also gives up its hold on the content prefab.
    EXPECT_EQ(registry().ReferenceCount(kContent), 0);
}

class QuittingState : public IApplicationState {
  public:
    bool IsApplicationQuitting() const override { return true; }
};

TEST_F(PopupUIBuilderTest, WhileQuittingDestroyPopupSkipsTheAnimation) {
    InitManager();
    auto anim = std::make_shared<CountingAnimation>();
    PopupUICtrl* popup = PopupUIBuilder().SetContentAddress(kContent).SetAnimationCtrl(anim).Show();
    engine::Ref<PopupUICtrl> ref(popup);
    QuittingState quitting;
    // Installed only after Show, so the popup opens under normal conditions. The provider is a
    // pointer to a local object and must be reset before the test returns.
    IApplicationState::SetProvider(&quitting);
    popup->DestroyPopup();
    popup->DestroyPopup();
    IApplicationState::SetProvider(nullptr);
    EXPECT_FALSE(ref);
    EXPECT_EQ(anim->hides, 0);
    EXPECT_TRUE(PopupManager::Instance().Popups().empty());
}

TEST_F(PopupUIBuilderTest, ListenersAddedAndRemovedByOwner) {
    InitManager();
    PopupUICtrl* popup = PopupUIBuilder().SetContentAddress(kContent).Show();
    int calls = 0;
    // Only the variable's address matters, as the key for its listeners; its value is not used.
    int owner = 0;
    popup->AddListenOnDestroy([&](PopupUICtrl*) { calls += 1; }, &owner);
    popup->AddListenOnDestroy([&](PopupUICtrl*) { calls += 10; }, &owner);
    popup->RemoveListenOnDestroy(&owner);
    popup->RemoveListenOnDestroy(&calls);  // never added: nothing
    popup->DestroyPopup();
    app.StepFrames(1);
    // Removing by owner took away just the later listener. 11 would mean that none was removed, 10
    // that the earlier one went, and 0 that both did.
    EXPECT_EQ(calls, 1);
}

TEST_F(PopupUIBuilderTest, DefaultAnimationReportsShownAfterItsRealTimeScale) {
    InitManager();
    // Game time stands still here, so the animation can finish only if it runs on real time.
    app.time().SetTimeScale(0);
    PopupUICtrl* popup = PopupUIBuilder().SetContentAddress(kContent).Show();
    bool shown = false;
    // Adding the listener after Show is early enough, because the animation needs time to pass
    // before it reports.
    popup->AddListenOnAnimShowedCompleted([&](PopupUICtrl*) { shown = true; });
    EXPECT_FLOAT_EQ(popup->ContentGO()->transform().localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 0.0f);
    app.StepSeconds(0.3);
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(popup->ContentGO()->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 1.0f);
}

TEST_F(PopupUIBuilderTest, AutoCloseWaitsTwoSecondsOfGameTime) {
    InitManager();
    // At three times the speed, 0.6 s of real time is 1.8 s of game time, short of the two
    // seconds; 0.1 s more makes 2.1 s. The animation without duration keeps its own time out of
    // the sum.
    app.time().SetTimeScale(3);
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentAddress(kContent)
                             .SetAutoClose()
                             .SetAnimationCtrl(std::make_shared<PopupUIAnimation_None>())
                             .Show();
    engine::Ref<PopupUICtrl> ref(popup);
    app.StepSeconds(0.6);
    EXPECT_TRUE(ref);
    app.StepSeconds(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(PopupUIBuilderTest, FadeAnimationHidesOverRealTimeBeforeTheShellGoes) {
    InitManager();
    app.time().SetTimeScale(0);
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentAddress(kContent)
                             .SetAnimationCtrl(std::make_shared<PopupUIAnimation_Fade>())
                             .Show();
    engine::Ref<PopupUICtrl> ref(popup);
    // Long enough for the fade in to end, so the later drop in alpha can come only from hiding.
    app.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 1.0f);
    popup->DestroyPopup();
    app.StepSeconds(0.15);
    // An ASSERT, because the next line reads through the popup pointer, which is valid only while
    // the ref is.
    ASSERT_TRUE(ref);
    EXPECT_LT(popup->canvasGroup->alpha(), 1.0f);
    app.StepSeconds(0.25);
    EXPECT_FALSE(ref);
}

TEST_F(PopupUIBuilderTest, ForceDestroyAllClosesEveryOpenPopup) {
    InitManager();
    std::vector<std::shared_ptr<CountingAnimation>> anims;
    for (int i = 0; i < 3; ++i) {
        // Each popup has its own counter; a shared one could not tell three popups hidden once
        // from one popup hidden three times.
        anims.push_back(std::make_shared<CountingAnimation>());
        PopupUIBuilder().SetContentAddress(kContent).SetAnimationCtrl(anims.back()).Show();
    }
    ASSERT_EQ(PopupManager::Instance().Popups().size(), 3u);
    PopupManager::Instance().ForceDestroyAll();
    // They leave the list only once destroyed, at the frame's end.
    EXPECT_EQ(PopupManager::Instance().Popups().size(), 3u);
    app.StepFrames(1);
    for (const auto& anim : anims) EXPECT_EQ(anim->hides, 1);
    EXPECT_TRUE(PopupManager::Instance().Popups().empty());
}

TEST_F(PopupUIBuilderTest, OutsideClicksCloseOnlyWhenTheOverlayIsShown) {
    InitManager();
    // Taps are aimed by screen position, so the layout has to be up to date before them.
    Layout();
    PopupUICtrl* closing = PopupUIBuilder()
                               .SetContentAddress(kContent)
                               .SetCanvasRenderMode(RenderMode::ScreenSpaceOverlay)
                               .SetCloseOnClickOutside()
                               .Show();
    engine::Ref<PopupUICtrl> ref(closing);
    // Lets the opening animation finish before the tap. The point (10, 10) lies near a corner,
    // outside the popup's content.
    app.StepSeconds(0.3);
    driver.TapAt({10, 10});
    app.StepFrames(1);
    EXPECT_FALSE(ref);

    // Without the overlay the tap reaches what lies behind.
    auto* behind = engine::GameObject::Create("Behind");
    behind->AddComponent<engine::Canvas>();
    auto* back = ramparion::UiNodes::Stretched("BackButton", behind)->gameObject();
    back->AddComponent<engine::Image>();
    int backClicks = 0;
    back->AddComponent<engine::Button>()->onClick().Add([&] { ++backClicks; });
    // Closing on outside clicks is still asked for, but with the overlay off nothing is there to
    // notice such a click.
    PopupUICtrl* open = PopupUIBuilder()
                            .SetContentAddress(kContent)
                            .SetCanvasRenderMode(RenderMode::ScreenSpaceOverlay)
                            .SetCloseOnClickOutside()
                            .SetPreventClickOutside(false)
                            .Show();
    engine::Ref<PopupUICtrl> stays(open);
    Layout();
    app.StepSeconds(0.3);
    driver.TapAt({10, 10});
    app.StepFrames(1);
    // Both checks matter: the popup ignored the tap, and the button behind received it.
    EXPECT_TRUE(stays);
    EXPECT_EQ(backClicks, 1);
}

}  // namespace
}  // namespace ramparion
